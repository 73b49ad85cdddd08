/*
 * Collects closed outlines and turns them into an antialiased picture. The shape methods build
 * point lists and pass them to Polygon, which fixes their direction; Rasterize then crosses every
 * outline with sample rows and fills where the winding is not zero. Curves become short straight
 * segments as they are added.
 */
#include "engine/ui/vectorPath.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr int kSamples = 4;  // per axis, so 16 coverage samples a pixel
}  // namespace

VectorPath& VectorPath::MoveTo(Vec2 p) {
  contours_.push_back({p});
  return *this;
}

VectorPath& VectorPath::LineTo(Vec2 p) {
  if (contours_.empty()) contours_.emplace_back();
  contours_.back().push_back(p);
  return *this;
}

VectorPath& VectorPath::QuadTo(Vec2 control, Vec2 p) {
  const Vec2 from = contours_.empty() || contours_.back().empty() ? p : contours_.back().back();
  // The start point is already in the contour, so i begins at 1; i = 12 gives t = 1, which is
  // exactly `p`.
  for (int i = 1; i <= 12; ++i) {
    const float t = i / 12.0f;
    LineTo(from * (1 - t) * (1 - t) + control * 2.0f * t * (1 - t) + p * t * t);
  }
  return *this;
}

VectorPath& VectorPath::Close() {
  // The empty contour makes a following LineTo start afresh. Rasterize joins last point to first
  // by itself and skips contours of fewer than three points.
  contours_.emplace_back();
  return *this;
}

VectorPath& VectorPath::Polygon(const std::vector<Vec2>& points, bool hole) {
  std::vector<Vec2> c = points;
  // Counter-clockwise fills; a hole is made clockwise.
  float area = 0;
  for (size_t i = 0; i < c.size(); ++i) {
    const Vec2 a = c[i], b = c[(i + 1) % c.size()];
    // The sum is twice the signed area, positive for counter-clockwise points with y up.
    area += a.x * b.y - b.x * a.y;
  }
  if ((area < 0) != hole) std::reverse(c.begin(), c.end());
  contours_.push_back(std::move(c));
  return *this;
}

VectorPath& VectorPath::Circle(Vec2 centre, float radius, bool hole) {
  std::vector<Vec2> pts;
  // Bigger circles get more sides: radius 63 gives 94, while radius 12 would give 18 and is raised
  // to 24.
  const int n = std::clamp(static_cast<int>(radius * 1.5f), 24, 128);
  for (int i = 0; i < n; ++i) {
    const float a = 2 * kPi * i / n;
    pts.push_back(centre + Vec2(std::cos(a), std::sin(a)) * radius);
  }
  return Polygon(pts, hole);
}

VectorPath& VectorPath::RoundRect(Vec2 min, Vec2 max, float radius, bool hole) {
  // Capped at half the shorter side, so opposite corners cannot overlap.
  const float r = std::min({radius, (max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f});
  std::vector<Vec2> pts;
  const Vec2 centres[4] = {{max.x - r, min.y + r},
                           {max.x - r, max.y - r},
                           {min.x + r, max.y - r},
                           {min.x + r, min.y + r}};
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i <= 8; ++i) {
      // Corner k covers the quarter turn from (k - 1) * 90 degrees, starting at the bottom right.
      // The straight sides come from joining one arc's end to the next one's start.
      const float a = -kPi / 2 + kPi / 2 * (k + i / 8.0f);
      pts.push_back(centres[k] + Vec2(std::cos(a), std::sin(a)) * r);
    }
  }
  return Polygon(pts, hole);
}

Bitmap VectorPath::Rasterize(int width, int height, Color color) const {
  struct Edge {
    Vec2 a, b;
    int dir;
  };
  std::vector<Edge> edges;
  for (const auto& c : contours_) {
    for (size_t i = 0; c.size() > 2 && i < c.size(); ++i) {
      Vec2 a = c[i], b = c[(i + 1) % c.size()];
      // A level edge never crosses a sample row.
      if (a.y == b.y) continue;
      const int dir = a.y < b.y ? 1 : -1;
      // The edge is stored lower end first for the range test, while `dir` remembers which way it
      // ran.
      if (dir < 0) std::swap(a, b);
      edges.push_back({a, b, dir});
    }
  }
  Bitmap out(width, height);
  std::vector<std::pair<float, int>> crossings;
  std::vector<float> coverage(width);
  for (int y = 0; y < height; ++y) {
    std::fill(coverage.begin(), coverage.end(), 0.0f);
    for (int sy = 0; sy < kSamples; ++sy) {
      const float yy = y + (sy + 0.5f) / kSamples;
      crossings.clear();
      for (const Edge& e : edges) {
        // The upper end is excluded, so a corner shared by two edges is not counted twice.
        if (yy < e.a.y || yy >= e.b.y) continue;
        const float x = e.a.x + (yy - e.a.y) / (e.b.y - e.a.y) * (e.b.x - e.a.x);
        crossings.push_back({x, e.dir});
      }
      std::sort(crossings.begin(), crossings.end());
      int winding = 0;
      for (size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].second;
        // Across a ring the sum goes -1, 0, -1, 0: filled, hole, filled, outside.
        if (winding == 0) continue;
        // Span [x0, x1) of this sub-scanline is inside: add its horizontal samples.
        const float x0 = crossings[i].first, x1 = crossings[i + 1].first;
        const int px0 = std::max(0, static_cast<int>(std::floor(x0)));
        const int px1 = std::min(width - 1, static_cast<int>(std::floor(x1)));
        for (int px = px0; px <= px1; ++px) {
          for (int sx = 0; sx < kSamples; ++sx) {
            const float xx = px + (sx + 0.5f) / kSamples;
            // Each sample adds 1/16, so a pixel with 8 of them inside gets half the alpha.
            if (xx >= x0 && xx < x1) coverage[px] += 1.0f / (kSamples * kSamples);
          }
        }
      }
    }
    for (int x = 0; x < width; ++x) {
      uint8_t* p = out.at(x, y);
      // The colour is written even where alpha is 0, so texture filtering at an edge does not mix
      // in black.
      p[0] = static_cast<uint8_t>(color.r * 255 + 0.5f);
      p[1] = static_cast<uint8_t>(color.g * 255 + 0.5f);
      p[2] = static_cast<uint8_t>(color.b * 255 + 0.5f);
      p[3] = static_cast<uint8_t>(std::min(coverage[x], 1.0f) * color.a * 255 + 0.5f);
    }
  }
  return out;
}

}  // namespace eng
