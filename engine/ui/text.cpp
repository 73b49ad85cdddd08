/*
 * Turns a text component into textured quads. Build gets the glyph boxes from layout(), which lays
 * the text out again only when its key has changed, then moves them through the object's matrix
 * and adds them to the draw list with the font's atlas.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/rectTransform.h"

namespace eng {

Font& Text::fontRef() {
  // Without a font of its own, a text follows the language of the moment.
  return font ? *font : *Font::Default();
}

float Text::PixelScale() const {
  const float s = std::abs(object()->lossyScale().y);
  // The layout divides by this scale, so an object squashed to almost nothing counts as unscaled.
  return s > 1e-4f ? s : 1.0f;
}

const TextLayout& Text::layout() {
  Font& f = fontRef();
  TextSettings st;
  st.fontSize = fontSize;
  st.pixelScale = PixelScale();
  st.box = rectTransform()->size();
  st.anchor = alignment;
  st.lineSpacing = lineSpacing;
  st.wrap = wrap;
  Key key{text, fontSize, st.pixelScale, lineSpacing, st.box, alignment, wrap, f.generation(), &f};
  if (!hasCache_ || !(key == cachedKey_)) {
    cached_ = TextLayout::Build(f, text, st);
    // Building may have grown the atlas; the layout then belongs to the new one.
    key.generation = f.generation();
    cachedKey_ = std::move(key);
    hasCache_ = true;
  }
  return cached_;
}

Vec2 Text::preferredSize() {
  TextSettings st;
  st.fontSize = fontSize;
  st.pixelScale = PixelScale();
  st.lineSpacing = lineSpacing;
  // Without wrapping the box width cannot limit the lines. The result is not cached, so each call
  // does a full layout.
  st.wrap = false;
  return TextLayout::Build(fontRef(), text, st).size;
}

void Text::Build(UiDrawList& out, float alpha) {
  const Color c = drawColor(alpha);
  if (c.a <= 0 || text.empty()) return;
  // This must come before the atlas is read: layout may grow the atlas, and the texture
  // coordinates below have to be divided by its size after that.
  const TextLayout& l = layout();
  Font& f = fontRef();
  if (!f.hasOutlines()) return;
  const auto& atlas = f.atlas();
  const Vec2 inv(1.0f / atlas->width(), 1.0f / atlas->height());
  const Vec2 origin = rectTransform()->rectMin();
  const Mat4 m = object()->localToWorld();
  for (const PlacedGlyph& g : l.glyphs) {
    const Vec2 a = origin + g.min, b = origin + g.max;
    const Vec2 local[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = Vec2(m * Vec4(local[i], 0, 1));
    const Vec2 u0 = Vec2(g.glyph.x, g.glyph.y) * inv;
    const Vec2 u1 = Vec2(g.glyph.x + g.glyph.w, g.glyph.y + g.glyph.h) * inv;
    const Vec2 uv[4] = {u0, {u1.x, u0.y}, u1, {u0.x, u1.y}};
    out.Quad(atlas, p, uv, c);
  }
}

}  // namespace eng
