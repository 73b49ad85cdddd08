/*
 * Draws a texture over the element's whole rectangle as one quad, or nothing once the final alpha
 * reaches zero.
 */
#include "engine/ui/rawImage.h"

#include "engine/ui/rectTransform.h"

namespace eng {

void RawImage::Build(UiDrawList& out, float alpha) {
  RectTransform* rt = rectTransform();
  const Color c = drawColor(alpha);
  if (c.a <= 0) return;
  Vec2 p[4];
  Corners(rt->rectMin(), rt->rectMin() + rt->size(), p);
  const Vec2 uv[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
  out.Quad(texture, p, uv, c);
}

}  // namespace eng
