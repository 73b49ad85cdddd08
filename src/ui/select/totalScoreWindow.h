// The total score window of the stage select: one row per announced world,
// ten cells each, a star for a cleared stage and a moon for a perfect one.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace eng {
class Animator;
class Object;
}  // namespace eng

class totalScoreWindow : public eng::Component {
 public:
  eng::Animator* aniCon = nullptr;
  eng::Object* worldItemArea = nullptr;
  eng::Object* asset_worldItem = nullptr;
  eng::Object* asset_stageItem = nullptr;

  void Start() override;
  // Builds the rows once; the templates are gone afterwards.
  void CreateItem();
  void OpenWindow(bool isOpen);

 private:
  eng::Routine CT_Open();
};
