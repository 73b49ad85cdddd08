// The step display: up to five digits with a short animation on change, the
// target, its warning states, the perfect decorations and the play-time count.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"

class puzzleManager;
namespace eng {
class Animator;
class Text;
}  // namespace eng

class stepCountManager : public eng::Component {
 public:
  enum TargetStepAnim { stay = 0, alert = 1, miss = 2 };
  static constexpr int kDigits = 5;

  ::puzzleManager* puzzleManager = nullptr;
  std::array<eng::Object*, kDigits> textObject{};
  std::array<eng::Animator*, kDigits> textAniCon{};
  std::array<eng::Text*, kDigits> text{};
  std::vector<eng::Object*> perfectEffectObjects;
  int step_was = 0;
  int setValue = 0;
  std::array<bool, kDigits> isActive{};
  eng::Text* targetStepText = nullptr;
  eng::Animator* targetStepAniCon = nullptr;

  void Start() override;

  void TargetStep_PlayAnimation(TargetStepAnim anim);
  // The target display as it stands after `step` steps (an undo goes back).
  void ShowTargetFor(int step, int targetStep);
  void ActivePerfectObjects();
  void ReloadStep();
  void PlayReloadAnimation();
  void SetTargetStep();

 private:
  eng::Routine CT_ReloadStep();
  eng::Routine CT_PlayTimeCount();
};
