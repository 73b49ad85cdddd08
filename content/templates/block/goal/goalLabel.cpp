/*
 * Draws a word on a pill-shaped plate into a bitmap and returns it as a texture. The glyph
 * advances are summed first, because they set the bitmap's width; then the plate is filled pixel
 * by pixel, and the glyphs are blended over it from left to right.
 */
#include "goalLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/font.h"

namespace {

constexpr int kPixelSize = 44, kPad = 14;

uint8_t Byte(float v) {
  // Clamping comes first because converting a float outside the byte range is undefined. Adding
  // 0.5 rounds to nearest: 0.42 becomes 107.
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

std::shared_ptr<eng::Texture> goalLabel::Bake(const std::string& text, eng::Color plate,
                                              eng::Color ink) {
  auto font = eng::Font::Default();
  float width = 0;
  // The cast keeps characters above 127 from turning into negative codes. The text is read byte by
  // byte.
  for (char ch : text) width += font->GetGlyph(static_cast<unsigned char>(ch), kPixelSize).advance;
  const int w = static_cast<int>(width) + kPad * 2;
  const int h = kPixelSize + kPad;
  eng::Bitmap out(w, h);
  // Rounded plate with a soft one-pixel edge.
  const float radius = h * 0.5f;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // cx is the nearest point on the plate's middle line between the two end circles, so one
      // distance test covers both the straight part and the round ends.
      const float cx = std::clamp(x + 0.5f, radius, w - radius), cy = h * 0.5f;
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      const float a = std::clamp(radius - d, 0.0f, 1.0f) * plate.a;
      uint8_t* p = out.at(x, y);
      p[0] = Byte(plate.r);
      p[1] = Byte(plate.g);
      p[2] = Byte(plate.b);
      p[3] = Byte(a);
    }
  }
  if (font->hasOutlines()) {
    // Glyphs are copied out of the shared atlas now, so a later atlas growth
    // cannot move them under us.
    float pen = kPad;
    const float baseline = kPad * 0.5f - font->Descent(kPixelSize) * 0.9f;
    for (char ch : text) {
      const eng::Font::Glyph g = font->GetGlyph(static_cast<unsigned char>(ch), kPixelSize);
      // Fetched after GetGlyph, which may still add the glyph to the atlas.
      const eng::Bitmap& atlas = font->atlas()->pixels();
      for (int gy = 0; gy < g.h; ++gy) {
        for (int gx = 0; gx < g.w; ++gx) {
          const int x = static_cast<int>(pen + g.offset.x) + gx;
          const int y = static_cast<int>(baseline + g.offset.y) + gy;
          if (x < 0 || y < 0 || x >= w || y >= h) continue;
          // The atlas alpha is the glyph's coverage. It mixes ink into the plate colour, while the
          // pixel's own alpha stays that of the plate.
          const float k = atlas.at(g.x + gx, g.y + gy)[3] / 255.0f;
          uint8_t* p = out.at(x, y);
          p[0] = Byte(p[0] / 255.0f * (1 - k) + ink.r * k);
          p[1] = Byte(p[1] / 255.0f * (1 - k) + ink.g * k);
          p[2] = Byte(p[2] / 255.0f * (1 - k) + ink.b * k);
        }
      }
      pen += g.advance;
    }
  }
  return std::make_shared<eng::Texture>(std::move(out));
}
