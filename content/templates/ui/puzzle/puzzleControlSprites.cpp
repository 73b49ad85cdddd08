/*
 * Draws the puzzle controls' pictures from vector shapes and registers them as named sprites.
 * Register is the entry point: it asks the shape functions for paths, and Add rasterises each
 * layer, blends it with Over and turns the bitmap into a texture. Coordinates are pixels with y
 * pointing up, in a 128 square for pad keys, chevron and portraits and a 96 square for the rest.
 * Register has to run before a template looks a sprite up by name.
 */
#include "puzzleControlSprites.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/ui/sprites.h"
#include "engine/ui/vectorPath.h"

namespace puzzleControlSprites {

namespace {

using eng::Color;
using eng::Vec2;
using eng::VectorPath;

constexpr float kPi = 3.14159265358979f;

// Straight-alpha "over" of `top` onto `base` (same size).
void Over(eng::Bitmap& base, const eng::Bitmap& top) {
  for (int y = 0; y < base.height(); ++y) {
    for (int x = 0; x < base.width(); ++x) {
      uint8_t* d = base.at(x, y);
      const uint8_t* s = top.at(x, y);
      const float sa = s[3] / 255.0f, da = d[3] / 255.0f;
      const float a = sa + da * (1 - sa);
      // Both pixels are fully transparent here, and the colour formula below would divide by zero.
      if (a <= 0) continue;
      for (int c = 0; c < 3; ++c) {
        // Each colour is weighted by its own alpha and divided by the combined one. White at alpha
        // 128 over opaque black gives a = 1 and a channel of 128.
        d[c] = static_cast<uint8_t>(std::lround((s[c] * sa + d[c] * da * (1 - sa)) / a));
      }
      d[3] = static_cast<uint8_t>(std::lround(a * 255));
    }
  }
}

// Layers of shapes, each in its colour, drawn bottom first.
void Add(const std::string& name, int size,
         const std::vector<std::pair<VectorPath, Color>>& layers) {
  eng::Bitmap picture(size, size);
  for (const auto& [path, color] : layers) Over(picture, path.Rasterize(size, size, color));
  eng::Sprites::Register(name, eng::Sprite::FromTexture(std::make_shared<eng::Texture>(picture)));
}

void Add(const std::string& name, int size, const VectorPath& white) {
  // Plain white, so the colour given to the image decides how the icon looks, such as gold for the
  // marker.
  Add(name, size, {{white, Color(1, 1, 1, 1)}});
}

// A pad key pointing right in a 128 square: a rounded body with a rounded tip,
// shrunk by `inset`.
void PadKey(VectorPath& p, float inset, bool hole) {
  // Inset 0 spans x 12 to 120; inset 9 moves the bottom to 21, the top to 107 and the tip to
  // 107.4. The corner radius shrinks from 24 to 21.3.
  const float l = 12 + inset, b = 12 + inset, t = 116 - inset, r = 84 - inset, rad = 24;
  const float tipX = 120 - inset * 1.4f;
  std::vector<Vec2> pts;
  auto arc = [&](Vec2 c, float from, float to) {
    for (int i = 0; i <= 6; ++i) {
      const float a = from + (to - from) * i / 6.0f;
      pts.push_back(c + Vec2(std::cos(a), std::sin(a)) * (rad - inset * 0.3f));
    }
  };
  // The outline runs counter-clockwise: lower left corner, lower edge, tip, upper edge, upper left
  // corner. Keep that order, or the polygon crosses itself.
  arc({l + rad, b + rad}, kPi, 1.5f * kPi);
  pts.push_back({r - 8, b});
  pts.push_back({tipX - 8, 58});
  pts.push_back({tipX, 64});
  pts.push_back({tipX - 8, 70});
  pts.push_back({r - 8, t});
  arc({l + rad, t - rad}, 0.5f * kPi, kPi);
  p.Polygon(pts, hole);
}

VectorPath Chevron() {
  VectorPath p;
  p.Polygon({{30, 34}, {46, 20}, {84, 58}, {84, 70}, {46, 108}, {30, 94}, {60, 64}});
  return p;
}

VectorPath Lever() {  // leaning right; mirrored by the switch button
  VectorPath p;
  p.RoundRect({14, 12}, {82, 30}, 8);
  const Vec2 a(44, 26), b(66, 72);
  // n is perpendicular to the arm and 6 long, so the arm is 12 wide whatever its slant.
  const Vec2 d = glm::normalize(b - a), n(-d.y * 6, d.x * 6);
  p.Polygon({a - n, a + n, b + n, b - n});
  p.Circle({68, 76}, 14);
  return p;
}

VectorPath KeyIcon() {
  VectorPath p;
  p.Circle({28, 58}, 20);
  p.Circle({28, 58}, 9, true);
  p.RoundRect({44, 52}, {88, 64}, 4);
  // The teeth reach up to y 54 while the shaft starts at 52, and that overlap leaves no seam.
  p.RoundRect({66, 34}, {76, 54}, 2);
  p.RoundRect({80, 40}, {88, 54}, 2);
  return p;
}

VectorPath Drop() {
  VectorPath p;
  std::vector<Vec2> pts;
  for (int i = 0; i <= 20; ++i) {
    // With kPi added below, the angle runs from 144 to 396 degrees through the bottom at 270. The
    // arc ends near (71, 56), and the point at (48, 90) closes the drop.
    const float a = -0.2f * kPi + 1.4f * kPi * i / 20.0f;  // round bottom
    pts.push_back(Vec2(48, 40) + Vec2(std::cos(a + kPi), std::sin(a + kPi)) * 28.0f);
  }
  pts.push_back({48, 90});
  p.Polygon(pts);
  return p;
}

VectorPath BubbleRing() {
  VectorPath p;
  p.Circle({48, 48}, 42).Circle({48, 48}, 35, true);
  // A solid highlight inside the hole: it reaches about 28.5 from the centre, short of the hole's
  // 35.
  p.Circle({33, 62}, 8);
  return p;
}

VectorPath Warning() {
  VectorPath p;
  p.Polygon({{6, 10}, {90, 10}, {48, 88}});
  // The exclamation mark is cut out as holes, so the background shows through it.
  p.RoundRect({43, 34}, {53, 66}, 4, true);
  p.Circle({48, 23}, 6, true);
  return p;
}

VectorPath Marker() {  // pointing down at the character
  VectorPath p;
  p.Polygon({{14, 72}, {82, 72}, {56, 26}, {48, 18}, {40, 26}});
  p.Circle({48, 74}, 20);
  return p;
}

VectorPath Circle(Vec2 c, float r) {
  VectorPath p;
  p.Circle(c, r);
  return p;
}

// A round face in the character's colours; kolu has ears, sefi a leaf tuft.
void Portrait(const std::string& name, Color body, Color face, bool ears) {
  const Color ink(0.2f, 0.16f, 0.24f, 1), blush(1, 0.55f, 0.55f, 0.7f);
  VectorPath head;
  head.Circle({64, 58}, 46);
  if (ears) {
    head.Circle({28, 96}, 16).Circle({100, 96}, 16);
  } else {
    head.Polygon({{58, 100}, {70, 100}, {84, 124}, {62, 112}});
  }
  VectorPath rim;
  // Four pixels larger than the head, and likewise around the ears, which leaves a white border.
  // The tuft gets none and rises to y 124, above the rim's top at 108.
  rim.Circle({64, 58}, 50);
  if (ears) rim.Circle({28, 96}, 20).Circle({100, 96}, 20);
  Add(name, 128,
      {{rim, Color(1, 1, 1, 1)},
       {head, body},
       {Circle({64, 48}, 32), face},
       {Circle({50, 56}, 6), ink},
       {Circle({78, 56}, 6), ink},
       {Circle({42, 42}, 7), blush},
       {Circle({86, 42}, 7), blush}});
}

}  // namespace

std::string PortraitName(int charaID) {
  // Any index other than 1 gives kolu's portrait.
  return charaID == 1 ? "ui/puzzle/chara/sefi" : "ui/puzzle/chara/kolu";
}

void Register() {
  // Template builders call this each time they run; the flag keeps the drawing to the first call.
  static bool done = false;
  if (done) return;
  done = true;
  VectorPath key, outline;
  PadKey(key, 0, false);
  PadKey(outline, 0, false);
  // The same key, inset by 9 and passed as a hole, leaves only a border.
  PadKey(outline, 9, true);
  Add("ui/puzzle/padKey", 128, key);
  Add("ui/puzzle/padKeyOutline", 128, outline);
  Add("ui/puzzle/chevron", 128, Chevron());
  Add("ui/puzzle/lever", 96, Lever());
  Add("ui/puzzle/key", 96, KeyIcon());
  Add("ui/puzzle/drop", 96, Drop());
  Add("ui/puzzle/bubble", 96, BubbleRing());
  Add("ui/puzzle/warning", 96, Warning());
  Add("ui/puzzle/marker", 96, Marker());
  Portrait(PortraitName(0), {0.96f, 0.62f, 0.25f, 1}, {0.99f, 0.9f, 0.76f, 1}, true);
  Portrait(PortraitName(1), {0.35f, 0.62f, 0.95f, 1}, {0.88f, 0.94f, 1, 1}, false);
}

}  // namespace puzzleControlSprites
