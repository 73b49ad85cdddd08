/*
 * Carries rectangles from an element's local space to the screen.
 */
#include "engine/ui/graphic.h"

#include "engine/core/object.h"
#include "engine/ui/rectTransform.h"

namespace eng {

RectTransform* Graphic::rectTransform() {
  return RectTransform::Of(object());
}

void Graphic::Corners(const Vec2& min, const Vec2& max, Vec2 out[4]) {
  const Mat4 m = object()->localToWorld();
  // Bottom-left, bottom-right, top-right, top-left: callers list their UVs in this order.
  const Vec2 local[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  for (int i = 0; i < 4; ++i) out[i] = Vec2(m * Vec4(local[i], 0, 1));
}

}  // namespace eng
