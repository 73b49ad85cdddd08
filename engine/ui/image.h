// A UI image: a sprite (or plain colour) drawn simple, nine-sliced or filled.
#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace eng {

class Image : public Graphic {
 public:
  enum class Type { simple, sliced, filled };
  enum class FillMethod { horizontal, vertical, radial360 };

  std::shared_ptr<Sprite> sprite;  // none: a plain rectangle of the colour
  Type type = Type::simple;
  FillMethod fillMethod = FillMethod::horizontal;
  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom,
  // 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;

  void Build(UiDrawList& out, float alpha) override;

 private:
  void BuildSliced(UiDrawList& out, const Color& c, Vec2 min, Vec2 max);
  void BuildRadial(UiDrawList& out, const Color& c, Vec2 min, Vec2 max);
  void Emit(UiDrawList& out, const Color& c, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax);
};

}  // namespace eng
