// The progress bar of auto play and replays, with the replay-speed buttons;
// the chosen speed is kept in the save data.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace eng {
class Animator;
class Image;
}  // namespace eng

class replayGage : public eng::Component {
 public:
  eng::Animator* gageAniCon = nullptr;
  eng::Image* gage = nullptr;
  int maxValue = 0;
  int value = 0;
  int replaySpeed = 1;
  std::vector<eng::Object*> replaySpeedChangeButtons;

  void Start() override;

  void GageSetActive(bool isActive);
  void SetGageOption(int _maxValue, int startValue);
  void GageNext();
  void PushSpeedButton(int speedValue);
  eng::Routine CT_GageNextAnimation();

 private:
  void ReloadSpeedButtons();
};
