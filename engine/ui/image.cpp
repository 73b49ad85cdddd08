/*
 * Turns an image's rectangle into textured quads for the UI draw list. Build picks the path by
 * type: one quad for simple images, up to nine for sliced ones, a cropped quad for linear fills
 * and a fan of slices for radial fills. All but the radial path go through Emit, which maps local
 * rectangles to the screen; without a sprite the quads have no texture.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/rectTransform.h"

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979f;
}

void Image::Emit(UiDrawList& out, const Color& c, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax) {
  Vec2 p[4];
  Corners(min, max, p);
  const Vec2 uv[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
  out.Quad(sprite ? sprite->texture : nullptr, p, uv, c);
}

void Image::Build(UiDrawList& out, float alpha) {
  RectTransform* rt = rectTransform();
  const Color c = drawColor(alpha);
  if (c.a <= 0) return;
  const Vec2 min = rt->rectMin(), max = min + rt->size();
  const Vec2 uvMin = sprite ? sprite->uvMin : Vec2(0), uvMax = sprite ? sprite->uvMax : Vec2(1);
  if (type == Type::sliced && sprite) {
    BuildSliced(out, c, min, max);
    return;
  }
  // A sliced image without a sprite also lands here, as it has no borders to cut along.
  if (type != Type::filled) {
    Emit(out, c, min, max, uvMin, uvMax);
    return;
  }
  const float f = std::clamp(fillAmount, 0.0f, 1.0f);
  if (f <= 0) return;
  if (fillMethod == FillMethod::radial360) {
    BuildRadial(out, c, min, max);
    return;
  }
  const int axis = fillMethod == FillMethod::horizontal ? 0 : 1;
  Vec2 a = min, b = max, ua = uvMin, ub = uvMax;
  if (fillOrigin == 0) {
    // Geometry and UVs are cut by the same fraction, so the picture is cropped, not squeezed: at
    // 0.25, x from -50 to 50 ends at -25 and UVs from 0 to 1 end at 0.25.
    b[axis] = min[axis] + (max[axis] - min[axis]) * f;
    ub[axis] = uvMin[axis] + (uvMax[axis] - uvMin[axis]) * f;
  } else {
    a[axis] = max[axis] - (max[axis] - min[axis]) * f;
    ua[axis] = uvMax[axis] - (uvMax[axis] - uvMin[axis]) * f;
  }
  Emit(out, c, a, b, ua, ub);
}

void Image::BuildSliced(UiDrawList& out, const Color& c, Vec2 min, Vec2 max) {
  const Vec2 size = max - min;
  Vec4 b = sprite->border;
  // Borders shrink together when the rectangle is smaller than they are.
  const float sx = b.x + b.z > size.x ? size.x / (b.x + b.z) : 1.0f;
  // Borders of 20 and 20 in a height of 30 give 0.75, so each becomes 15 and the middle row
  // vanishes.
  const float sy = b.y + b.w > size.y ? size.y / (b.y + b.w) : 1.0f;
  const float xs[4] = {min.x, min.x + b.x * sx, max.x - b.z * sx, max.x};
  const float ys[4] = {min.y, min.y + b.y * sy, max.y - b.w * sy, max.y};
  const Vec2 uvSize = sprite->uvMax - sprite->uvMin;
  const Vec2 px = sprite->size;
  // UV cuts use the unscaled borders, so shrunken corners still show their whole artwork.
  const float us[4] = {sprite->uvMin.x, sprite->uvMin.x + uvSize.x * b.x / px.x,
                       sprite->uvMax.x - uvSize.x * b.z / px.x, sprite->uvMax.x};
  const float vs[4] = {sprite->uvMin.y, sprite->uvMin.y + uvSize.y * b.y / px.y,
                       sprite->uvMax.y - uvSize.y * b.w / px.y, sprite->uvMax.y};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      // Skips cells without area, such as those of a zero border or a vanished middle.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      Emit(out, c, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
    }
  }
}

void Image::BuildRadial(UiDrawList& out, const Color& c, Vec2 min, Vec2 max) {
  const Vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
  const Vec2 uvMin = sprite ? sprite->uvMin : Vec2(0), uvMax = sprite ? sprite->uvMax : Vec2(1);
  // Start angle per origin: bottom, right, top, left (angles from +X, counter-clockwise).
  const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};
  const float start = starts[std::clamp(fillOrigin, 0, 3)];
  // Angles grow counter-clockwise, so a clockwise fill sweeps negatively.
  const float sweep = 2 * kPi * std::clamp(fillAmount, 0.0f, 1.0f) * (fillClockwise ? -1 : 1);
  // A full turn takes 64 slices and a quarter 16; tiny fills still get two.
  const int steps = std::max(2, static_cast<int>(std::ceil(64 * std::abs(sweep) / (2 * kPi))));
  // Points on the rectangle's edge along a direction from the centre.
  auto edge = [&](float a) {
    const Vec2 d(std::cos(a), std::sin(a));
    // The nearer side ends the ray: with half sizes 50 and 20 at 45 degrees, the distances are
    // about 70.7 and 28.3, giving the point (20, 20). The large fallback drops a side the ray runs
    // parallel to.
    const float t = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f,
                             std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f);
    return centre + d * t;
  };
  auto uvOf = [&](Vec2 p) { return uvMin + (p - min) / (max - min) * (uvMax - uvMin); };
  const Mat4 m = object()->localToWorld();
  auto screen = [&](Vec2 p) { return Vec2(m * Vec4(p, 0, 1)); };
  for (int i = 0; i < steps; ++i) {
    const Vec2 a = edge(start + sweep * i / steps), b = edge(start + sweep * (i + 1) / steps);
    // The centre is repeated as the fourth point, which folds the quad into a triangle.
    const Vec2 p[4] = {screen(centre), screen(a), screen(b), screen(centre)};
    const Vec2 uv[4] = {uvOf(centre), uvOf(a), uvOf(b), uvOf(centre)};
    out.Quad(sprite ? sprite->texture : nullptr, p, uv, c);
  }
}

}  // namespace eng
