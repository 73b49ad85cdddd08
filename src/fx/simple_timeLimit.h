// Removes or switches off its object `timeLimit` seconds (plus two) after it
// starts.
#pragma once

#include "engine/core/component.h"

class simple_timeLimit : public eng::Component {
 public:
  enum Type { destroyObject = 0, setActiveFalse = 1 };
  Type type = destroyObject;
  float timeLimit = 0;

  void Start() override;

 private:
  eng::Routine CT_TimeLimit();
};
