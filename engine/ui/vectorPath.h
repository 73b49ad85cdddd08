// Filled vector shapes (contours of straight segments, non-zero winding)
// rasterised with antialiasing into white-on-transparent pictures: the
// engine's icons and rounded panels.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace eng {

class VectorPath {
 public:
  // Coordinates are in the picture's pixels, origin bottom-left.
  VectorPath& MoveTo(Vec2 p);
  VectorPath& LineTo(Vec2 p);
  VectorPath& QuadTo(Vec2 control, Vec2 p);
  VectorPath& Close();
  // Whole shapes; `hole` winds the other way so it cuts what lies below.
  VectorPath& Circle(Vec2 centre, float radius, bool hole = false);
  VectorPath& RoundRect(Vec2 min, Vec2 max, float radius, bool hole = false);
  VectorPath& Polygon(const std::vector<Vec2>& points, bool hole = false);

  // Coverage times `color` over a transparent picture of w x h.
  Bitmap Rasterize(int width, int height, Color color = {}) const;

 private:
  std::vector<std::vector<Vec2>> contours_;
};

}  // namespace eng
