/*
 * Turns flat shapes and isometric grid geometry into pixels of one bitmap. Shapes become point
 * lists for Polygon, which rasterises a small layer and has Blend composite it at once, so later
 * shapes cover earlier ones. Iso supplies the points for grid geometry from the current origin and
 * cell size. Queued drawings wait until Take sorts and runs them, so they use the view in force
 * then and land over flat shapes painted directly before. Take moves the bitmap out, so it has to
 * be the last call.
 */
#include "ui/puzzle/picturePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/vectorPath.h"

using eng::Color;
using eng::Vec2;
using eng::Vec3;

namespace {
constexpr float kPi = 3.14159265358979f;
// Height of one grid unit on the picture, relative to a cell's width.
constexpr float kRise = 0.62f;
}  // namespace

picturePainter::picturePainter(int width, int height, Color background)
    : bitmap_(width, height, background) {}

void picturePainter::Polygon(const std::vector<Vec2>& points, const Color& color) {
  if (points.size() < 3) return;
  Vec2 lo = points[0], hi = points[0];
  for (const Vec2& p : points) {
    lo = Vec2(std::min(lo.x, p.x), std::min(lo.y, p.y));
    hi = Vec2(std::max(hi.x, p.x), std::max(hi.y, p.y));
  }
  // Only the shape's own box is rasterised, clipped to the picture.
  const int x0 = std::max(0, static_cast<int>(std::floor(lo.x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(lo.y)) - 1);
  // The end bounds are exclusive: x from 10.3 to 20.6 gives x0 = 9 and x1 = 22.
  const int x1 = std::min(bitmap_.width(), static_cast<int>(std::ceil(hi.x)) + 1);
  const int y1 = std::min(bitmap_.height(), static_cast<int>(std::ceil(hi.y)) + 1);
  if (x1 <= x0 || y1 <= y0) return;
  // The layer's corner sits at (x0, y0) of the picture, so the points shift by that offset and
  // Blend adds it back.
  std::vector<Vec2> local;
  local.reserve(points.size());
  for (const Vec2& p : points)
    local.push_back(p - Vec2(static_cast<float>(x0), static_cast<float>(y0)));
  eng::VectorPath path;
  path.Polygon(local);
  Blend(path.Rasterize(x1 - x0, y1 - y0, color), x0, y0);
}

void picturePainter::Circle(Vec2 centre, float radius, const Color& color) {
  Ellipse(centre, Vec2(radius), color);
}

void picturePainter::Ellipse(Vec2 centre, Vec2 radii, const Color& color) {
  std::vector<Vec2> pts;
  // The segment count grows with the larger radius: 50 pixels give 60 segments, while tiny shapes
  // keep 16 and huge ones stop at 96.
  const int n = std::clamp(static_cast<int>(std::max(radii.x, radii.y) * 1.2f), 16, 96);
  for (int i = 0; i < n; ++i) {
    const float a = 2 * kPi * i / n;
    pts.push_back(centre + Vec2(std::cos(a) * radii.x, std::sin(a) * radii.y));
  }
  Polygon(pts, color);
}

void picturePainter::RoundRect(Vec2 min, Vec2 max, float radius, const Color& color) {
  // Capping at half the shorter side keeps the corner arcs from crossing; a 40 by 10 box with
  // radius 8 gets 5.
  const float r = std::min({radius, (max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f});
  // The order must match the angles below, which run counter-clockwise from -90 degrees, a quarter
  // turn per corner.
  const Vec2 centres[4] = {{max.x - r, min.y + r},
                           {max.x - r, max.y - r},
                           {min.x + r, max.y - r},
                           {min.x + r, min.y + r}};
  std::vector<Vec2> pts;
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i <= 6; ++i) {
      const float a = -kPi / 2 + kPi / 2 * (k + i / 6.0f);
      pts.push_back(centres[k] + Vec2(std::cos(a), std::sin(a)) * r);
    }
  }
  Polygon(pts, color);
}

void picturePainter::Line(Vec2 a, Vec2 b, float width, const Color& color) {
  const Vec2 d = b - a;
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  if (len <= 0) return;
  // Perpendicular to the segment and half the width long; the length check above keeps this from
  // dividing by zero.
  const Vec2 n = Vec2(-d.y, d.x) * (width * 0.5f / len);
  Polygon({a - n, b - n, b + n, a + n}, color);
  Circle(a, width * 0.5f, color);
  Circle(b, width * 0.5f, color);
}

void picturePainter::Arrow(Vec2 a, Vec2 b, float width, float head, const Color& color) {
  const Vec2 d = b - a;
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  if (len <= head) return;
  const Vec2 u = d * (1 / len), n(-u.y, u.x);
  // The shaft stops inside the head, so its round end does not poke out past the tip.
  Line(a, b - u * (head * 0.8f), width, color);
  Polygon({b, b - u * head + n * (head * 0.6f), b - u * head - n * (head * 0.6f)}, color);
}

void picturePainter::Star(Vec2 centre, float radius, const Color& color) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 10; ++i) {
    const float a = kPi / 2 + kPi * i / 5;
    const float r = i % 2 == 0 ? radius : radius * 0.45f;
    pts.push_back(centre + Vec2(std::cos(a), std::sin(a)) * r);
  }
  Polygon(pts, color);
}

void picturePainter::SetView(Vec2 origin, float cell) {
  origin_ = origin;
  cell_ = cell;
}

void picturePainter::LookAt(Vec3 centre, float cell) {
  // Iso adds origin_, so it is zeroed first to get the bare offset of `centre`; cell_ must be set
  // by then too.
  origin_ = Vec2(0);
  cell_ = cell;
  origin_ = Vec2(bitmap_.width() * 0.5f, bitmap_.height() * 0.5f) - Iso(centre);
}

Vec2 picturePainter::Iso(Vec3 p) const {
  // With a cell of 40, a step along +X moves 20 right and 10 down, +Z 20 left and 10 down, and +Y
  // 24.8 up.
  const float w = cell_ * 0.5f;
  return origin_ + Vec2((p.x - p.z) * w, p.y * cell_ * kRise - (p.x + p.z) * w * 0.5f);
}

void picturePainter::Queue(Vec3 depth, std::function<void(picturePainter&)> draw) {
  queue_.push_back({depth, static_cast<int>(queue_.size()), std::move(draw)});
}

void picturePainter::Box(Vec3 min, Vec3 max, const Color& color) {
  const Vec3 a = min, b = max;
  // Seen from +X +Z: the top and the +X and +Z sides show.
  Polygon({Iso({b.x, a.y, a.z}), Iso({b.x, a.y, b.z}), Iso({b.x, b.y, b.z}), Iso({b.x, b.y, a.z})},
          Shade(color, 0.72f));
  Polygon({Iso({a.x, a.y, b.z}), Iso({a.x, b.y, b.z}), Iso({b.x, b.y, b.z}), Iso({b.x, a.y, b.z})},
          Shade(color, 0.86f));
  TopQuad(a.x, a.z, b.x, b.z, b.y, color);
}

void picturePainter::TopQuad(float x0, float z0, float x1, float z1, float y, const Color& color) {
  Polygon({Iso({x0, y, z0}), Iso({x1, y, z0}), Iso({x1, y, z1}), Iso({x0, y, z1})}, color);
}

void picturePainter::TopDisc(Vec3 centre, float radius, const Color& color) {
  const Vec2 c = Iso(centre);
  // A ground circle reaches radius * sqrt(2) along the picture's horizontal, and half as far
  // vertically because Iso halves that axis.
  const float r = radius * cell_ * 0.5f * 1.414f;
  Ellipse(c, Vec2(r, r * 0.5f), color);
}

eng::Bitmap picturePainter::Take() {
  std::stable_sort(queue_.begin(), queue_.end(), [](const Item& l, const Item& r) {
    const float dl = l.depth.x + l.depth.z, dr = r.depth.x + r.depth.z;
    if (dl != dr) return dl < dr;
    if (l.depth.y != r.depth.y) return l.depth.y < r.depth.y;
    return l.order < r.order;
  });
  // The list is detached before running, so a drawing that calls Queue cannot disturb this loop.
  std::vector<Item> items = std::move(queue_);
  queue_.clear();
  for (Item& item : items) item.draw(*this);
  return std::move(bitmap_);
}

Color picturePainter::Shade(const Color& c, float factor) {
  return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

void picturePainter::Blend(const eng::Bitmap& layer, int x0, int y0) {
  for (int y = 0; y < layer.height(); ++y) {
    for (int x = 0; x < layer.width(); ++x) {
      const uint8_t* s = layer.at(x, y);
      if (s[3] == 0) continue;
      uint8_t* d = bitmap_.at(x0 + x, y0 + y);
      const float sa = s[3] / 255.0f, da = d[3] / 255.0f;
      // Source-over with straight alpha. Skipping empty source pixels above keeps oa over zero for
      // the division; over an empty destination the source colour passes through unchanged.
      const float oa = sa + da * (1 - sa);
      for (int k = 0; k < 3; ++k) {
        const float v = (s[k] * sa + d[k] * da * (1 - sa)) / oa;
        d[k] = static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
      }
      d[3] = static_cast<uint8_t>(oa * 255 + 0.5f);
    }
  }
}
