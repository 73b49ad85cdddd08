// One planet of the world map: its body ("object"), the unlock effect
// ("openEffect"), the cleared mark, the selection effect and the point the
// map camera looks at.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace eng {
class Object;
}

class worldPlanet : public eng::Component {
 public:
  int worldID = 0;  // set by the stage select (index in its list)
  eng::Object* clearObject = nullptr;
  eng::Object* selectObject = nullptr;
  eng::Object* lookAtPointObject = nullptr;
  bool isRunning_LockOpenAnimation = false;

  static constexpr float kLockOpenWait = 2;

  void Start() override;
  // Worlds 0 to 5: every one of their ten stages cleared; worlds 6 and 7: always.
  bool IsClearObject() const;
  void ReloadOpenWorldPlanet(bool isActive);
  void ReloadSelectEffect();
  void Play_LockOpenAnimation();
  eng::Routine CT_LockOpenAnimation();
};
