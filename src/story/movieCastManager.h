// A movie's cut timeline: cut i is shown for changeTime[i] seconds (with its
// optional objects switched on and off), then the next; after the last the
// movie ends.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace eng {
class Object;
}
class movieManager;

class movieCastManager : public eng::Component {
 public:
  std::vector<eng::Object*> castObject;            // the cuts, in order
  std::vector<float> changeTime;                   // seconds, one per cut
  std::vector<eng::Object*> setActiveTrueObject;   // optional, one per cut
  std::vector<eng::Object*> setActiveFalseObject;  // optional, one per cut
  ::movieManager* movieManager = nullptr;          // found by name when it starts

  void Start() override;

 private:
  eng::Routine CT_TimeLine();
};
