// Base of everything the canvas draws (images, texts): a colour, whether the
// pointer hits it, and the geometry it adds to the frame's UI list.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/uiDrawList.h"

namespace eng {

class RectTransform;

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  RectTransform* rectTransform();
  // Multiplied into the colour (button transitions).
  void SetTint(const Color& c) { tint_ = c; }
  Color drawColor(float alpha) const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * alpha};
  }
  // Adds this element's triangles in screen pixels; `alpha` is the groups' product.
  virtual void Build(UiDrawList& out, float alpha) = 0;

 protected:
  // A rectangle of the element in its local space, as four screen points.
  void Corners(const Vec2& min, const Vec2& max, Vec2 out[4]);

 private:
  Color tint_{1, 1, 1, 1};
};

}  // namespace eng
