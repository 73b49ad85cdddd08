// The rolling staff credits: lays the list's items out with relative gaps,
// waits, scrolls the list up by moveRange, and fades each item by its
// distance from where the list started (fully shown up to 0.8 of fadeRange).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {
class CanvasGroup;
class Object;
}  // namespace eng

class staffCreditsManager : public eng::Component {
 public:
  float moveRange = 0;      // distance the list scrolls
  float firstStopTime = 0;  // seconds before scrolling
  float moveTime = 1;       // seconds of scrolling
  // Distance at which an item has faded out, in the list's units (the
  // credits live on the canvas, so this is canvas units, not world units).
  float fadeRange = 10;
  std::vector<float> intervalRangeRate;  // relative gap below each item
  std::vector<float> intervalRange;      // computed
  eng::Object* moveObject = nullptr;     // the child "object", the list
  std::vector<eng::Object*> creditItems;
  eng::Vec3 alphaOriginePos{0, 0, 0};
  std::vector<eng::CanvasGroup*> canvasGroup;  // per item, or none

  void Start() override;
  void Update() override;

 private:
  eng::Routine CT_Scroll();
};
