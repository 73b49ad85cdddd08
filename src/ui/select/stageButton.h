// One stage's button on the stage select: label, world colour, kind icon,
// clear / perfect / lock marks with their shown-once effects, the lock hint.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

class stageSelectManager;

class stageButton : public eng::Component {
 public:
  enum type { defaultStage = 0, eventStage = 1, none = 2 };

  int stageID = -1;  // -1: computed from the parent set when first needed
  int designType = defaultStage;
  bool isLock = false;
  ::stageSelectManager* stageSelectManager = nullptr;
  eng::Text* stageIDtext = nullptr;
  eng::Object* getEffect_clear = nullptr;
  eng::Object* getEffect_perfect = nullptr;
  eng::Object* effect_openLock = nullptr;
  eng::Object* lockInfo = nullptr;
  eng::Object* isSelectObject = nullptr;
  eng::Object* SE_selectStageButton = nullptr;
  eng::Object* SE_stageLock = nullptr;

  void Start() override;
  void PushButton();
  void ReloadDesign();
  void SetLockDesign();
  void ReloadIsSelect();
  // startStageID of the parent set + the index among the siblings.
  int StageID();

 private:
  void SetButtonDesign();
  void SetIconDesign();
  void SetIsClearDesign();
  eng::Routine CT_GetPieceSound();
  void Show(const char* path, bool on);
};
