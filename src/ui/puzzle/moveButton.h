// On "moveButton": the four-arrow move pad. A press asks the character
// manager for a one-cell move along a fixed world axis; the pad turns with
// the camera's yaw and dims while the puzzle waits.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"

class puzzleManager;
class puzzleCharaManager;
class puzzleCharaBase;
namespace eng {
class Animator;
class CanvasGroup;
class KeyBinding;
}  // namespace eng

class moveButton : public eng::Component {
 public:
  ::puzzleManager* puzzleManager = nullptr;
  eng::Object* origin = nullptr;
  eng::Object* lockObject = nullptr;
  eng::Object* unlockObject = nullptr;
  ::puzzleCharaManager* puzzleCharaManager = nullptr;
  eng::Object* gearSET = nullptr;
  eng::Animator* moveButtonOriginAniCon = nullptr;
  eng::Object* charaChangeUIEffect = nullptr;
  std::array<eng::Object*, 2> charaChangeUIEffectElements{};
  bool isRunning_PushMoveButtonCoolTime = false;
  std::array<std::string, 4> moveButtonString{"forward", "right", "back", "left"};
  std::array<eng::Object*, 4> moveButtonOverLights{};
  // Keys of each arrow, index-aligned with `moveButtonString`; every frame the
  // arrow that points up the screen gets the up keys, and so on.
  std::array<eng::KeyBinding*, 4> moveButtonKeys{};
  eng::CanvasGroup* canvasGroup = nullptr;  // of "buttonSET"
  float alphaValue = 0;

  void Start() override;
  void Update() override;

  void PushMoveButton(const std::string& moveVec);
  void EventTrigger_PushDown();
  void EventTrigger_PushUp();
  void SetCharaForwardColor(puzzleCharaBase* charaScript);
  void PlayCharaChangeUIEffect(int charaID);
  void SetIsRightHand();
  void SetActiveMoveButton(const std::string& s);
  // Index (in `moveButtonString`) of the arrow that points nearest to a
  // screen direction (puzzleControlKeys order) when the pad is turned by
  // `padAngle` degrees in the screen plane.
  static int ArrowOnScreen(float padAngle, int screenDirection);

 private:
  // Lays the pad out for the screen size and handedness option.
  void Layout();
  void AssignArrowKeys(float padAngle);
  // The operated character's portrait in the change button, without the flourish.
  void ShowCharaPortrait(int charaID);
  int laidOutWidth_ = 0, laidOutHeight_ = 0;
  int shownCharaID_ = 0;
  eng::Routine CT_PushMoveButtonCoolTime();
  eng::Routine CT_Fade();
};
