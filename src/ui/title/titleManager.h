// The title screen: start button, goal pieces that grow with the stages
// cleared, completion medals, the daily login count and the hidden debug access.
#pragma once

#include <vector>

#include "core/managerBase.h"

namespace eng {
class InputField;
class Object;
class Text;
}  // namespace eng

class titleManager : public managerBase {
 public:
  // Presses of the hidden button needed (faster than their decay of one per second).
  static constexpr float kDebugOpenCount = 20;

  eng::Object* SE_titleStart = nullptr;  // its activation plays the start sound
  eng::Object* pieceSet = nullptr;       // children: the goal-piece decorations
  std::vector<eng::Object*> CompleteClear_object;
  std::vector<eng::Object*> CompletePerfect_object;
  float debugActiveTime = 0;
  eng::Object* debugWindowObject = nullptr;  // hidden until opened
  eng::InputField* inputField = nullptr;
  eng::Text* loginDayText = nullptr;  // optional: shows the login day count

  void Start() override;

  void PushStartButton();
  void PushDebugButton();
  void PushSecretCode();
  // Shows as many goal pieces as `length`, at least one and never all.
  void SetPieceLength(int length);

 private:
  eng::Routine CT_DebugTimer();
  void ShowLoginDays();
};
