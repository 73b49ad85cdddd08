// Switches `targetObject` on or off (`isActive`) `time` seconds after start.
#pragma once

#include "engine/core/component.h"

namespace eng {
class Object;
}

class simple_waitSetActive : public eng::Component {
 public:
  bool isActive = true;
  float time = 0;
  eng::Object* targetObject = nullptr;

  void Start() override;
  void OnCloned(const eng::CloneMap& map) override { map.Remap(targetObject); }

 private:
  eng::Routine CT_Wait();
};
