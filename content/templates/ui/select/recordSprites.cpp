/*
 * Paints the record medals and the crescent icon into bitmaps and wraps them as sprites. Medal
 * stacks ribbon, shadow, rim, face, shine and emblem through Paint, each layer covering the
 * earlier ones, so the order of the calls is the order of depth. RecordMedalSprites builds its
 * list once and returns copies that share the same sprites, while MoonIconSprite draws anew on
 * each call. Coordinates are pixels with y pointing up.
 */
#include "recordSprites.h"

#include <algorithm>
#include <cmath>

#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "engine/ui/vectorPath.h"
#include "templates/block/terrain/terrainPalette.h"

namespace {

using eng::Bitmap;
using eng::Color;
using eng::Vec2;
using eng::VectorPath;

constexpr int kSize = 128;
constexpr float kPi = 3.14159265f;

// Paints `src` over `dst` (straight alpha).
void Over(Bitmap& dst, const Bitmap& src) {
  for (int y = 0; y < dst.height(); ++y) {
    for (int x = 0; x < dst.width(); ++x) {
      const uint8_t* s = src.at(x, y);
      uint8_t* d = dst.at(x, y);
      const float sa = s[3] / 255.0f, da = d[3] / 255.0f;
      const float oa = sa + da * (1 - sa);
      for (int c = 0; c < 3; ++c) {
        // Where both pixels are transparent there is no colour to recover, so the guard writes 0
        // and avoids dividing by zero.
        const float v = oa > 0 ? (s[c] * sa + d[c] * da * (1 - sa)) / oa : 0;
        d[c] = static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
      }
      d[3] = static_cast<uint8_t>(std::clamp(oa * 255, 0.0f, 255.0f));
    }
  }
}

void Paint(Bitmap& dst, const VectorPath& p, const Color& c) {
  // Always rasterises at kSize, so dst must be a 128 square. The 96-pixel crescent calls Over
  // directly for that reason.
  Over(dst, p.Rasterize(kSize, kSize, c));
}

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

VectorPath Star(Vec2 c, float outer, float inner) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 10; ++i) {
    // Starts at the top and steps 36 degrees; even points take the outer radius and odd ones the
    // inner, which gives five tips.
    const float a = kPi / 2 + kPi * i / 5;
    pts.push_back(c + Vec2(std::cos(a), std::sin(a)) * (i % 2 ? inner : outer));
  }
  VectorPath p;
  p.Polygon(pts);
  return p;
}

VectorPath Moon(Vec2 c, float r) {
  VectorPath p;
  // The cut-out must break through the disc's edge to leave a crescent. With r = 25 its centre
  // moves about 13.5 and its radius is 20.5, reaching 34 to the upper right, so the lower left
  // stays.
  p.Circle(c, r).Circle(c + Vec2(r * 0.45f, r * 0.3f), r * 0.82f, true);
  return p;
}

// A comet: a head and a tapering tail to the lower left.
VectorPath Comet(Vec2 c, float r) {
  VectorPath p;
  p.Circle(c, r);
  // The two broad points lie just inside the head's edge, so tail and head join without a gap.
  // With r = 11 the tip is 35 left and 24 down.
  p.Polygon({c + Vec2(-r * 0.2f, r * 0.95f), c + Vec2(-r * 3.2f, -r * 2.2f),
             c + Vec2(r * 0.95f, -r * 0.2f)});
  return p;
}

// A planet with its ring.
VectorPath Planet(Vec2 c, float r) {
  VectorPath p;
  p.Circle(c, r);
  std::vector<Vec2> ring;
  for (int i = 0; i <= 32; ++i) {
    const float a = 2 * kPi * i / 32;
    ring.push_back(c + Vec2(std::cos(a) * r * 1.7f, std::sin(a) * r * 0.45f));
  }
  p.Polygon(ring);
  std::vector<Vec2> hole;
  // The inner ellipse is walked backwards, against the direction of the outer one, and no hole
  // flag is passed. Keep the two directions opposite when editing. With r = 16 the ellipses are
  // 27.2 by 7.2 and 21.6 by 4.5.
  for (int i = 32; i >= 0; --i) {
    const float a = 2 * kPi * i / 32;
    hole.push_back(c + Vec2(std::cos(a) * r * 1.35f, std::sin(a) * r * 0.28f));
  }
  p.Polygon(hole);
  return p;
}

enum class Emblem { comet, star, moon, planet };

std::shared_ptr<eng::Sprite> Medal(const Color& face, const Color& rim, Emblem emblem) {
  Bitmap b(kSize, kSize);
  // Below the middle of the square, which leaves room for the ribbon above the disc.
  const Vec2 c(64, 58);
  const Color ribbon = Mix(face, Color(0.2f, 0.15f, 0.3f), 0.35f);
  VectorPath band;
  // The strips' lower ends at y 80 lie inside the disc, so the rim and face painted later hide
  // them.
  band.Polygon({{38, 127}, {56, 127}, {70, 80}, {52, 80}});
  band.Polygon({{72, 127}, {90, 127}, {76, 80}, {58, 80}});
  Paint(b, band, ribbon);
  VectorPath shadow;
  // The same radius as the rim but shifted, so only a thin edge at the lower right remains
  // visible.
  shadow.Circle(c + Vec2(2, -3), 50);
  Paint(b, shadow, Color(0.1f, 0.08f, 0.15f, 0.35f));
  VectorPath outer;
  outer.Circle(c, 50);
  Paint(b, outer, rim);
  VectorPath inner;
  inner.Circle(c, 41);
  Paint(b, inner, face);
  VectorPath shine;
  shine.Circle(c + Vec2(-14, 16), 16);
  Paint(b, shine, Color(1, 1, 1, 0.22f));
  const Color mark(1, 0.98f, 0.9f);
  switch (emblem) {
    case Emblem::comet:
      Paint(b, Comet(c + Vec2(8, 8), 11), mark);
      break;
    case Emblem::star:
      Paint(b, Star(c, 28, 12), mark);
      break;
    case Emblem::moon:
      Paint(b, Moon(c, 25), mark);
      break;
    case Emblem::planet:
      Paint(b, Planet(c, 16), mark);
      break;
  }
  return eng::Sprite::FromTexture(std::make_shared<eng::Texture>(std::move(b)));
}

}  // namespace

std::vector<std::shared_ptr<eng::Sprite>> RecordMedalSprites() {
  static const std::vector<std::shared_ptr<eng::Sprite>> sprites = [] {
    const Color gold(1.0f, 0.8f, 0.3f), silver(0.85f, 0.88f, 0.95f);
    std::vector<std::shared_ptr<eng::Sprite>> s;
    s.push_back(Medal(Color(0.45f, 0.55f, 0.95f), silver, Emblem::comet));
    // Stars take indices 1 to 8 and moons 9 to 16, one per world palette. With the comet at 0 and
    // three more at 17 to 19 the list has twenty entries, so inserting one shifts those after it.
    for (int w = 0; w < 8; ++w) {
      s.push_back(Medal(terrainPalette::Of(w).gradationTop, silver, Emblem::star));
    }
    for (int w = 0; w < 8; ++w) {
      s.push_back(Medal(terrainPalette::Of(w).gradationTop, gold, Emblem::moon));
    }
    s.push_back(Medal(Color(0.35f, 0.3f, 0.7f), gold, Emblem::comet));
    s.push_back(Medal(Color(0.95f, 0.55f, 0.45f), silver, Emblem::planet));
    s.push_back(Medal(Color(0.95f, 0.45f, 0.6f), gold, Emblem::planet));
    return s;
  }();
  return sprites;
}

std::shared_ptr<eng::Sprite> MoonIconSprite() {
  Bitmap b(96, 96);
  Over(b, Moon({44, 48}, 38).Rasterize(96, 96, Color(1, 1, 1)));
  return eng::Sprite::FromTexture(std::make_shared<eng::Texture>(std::move(b)));
}
