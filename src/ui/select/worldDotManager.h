// The row of world dots: one per world, shown up to the last announced
// world, joined by bridges; the viewed world's dot is marked.
#pragma once

#include <vector>

#include "engine/core/component.h"

class worldDot;

class worldDotManager : public eng::Component {
 public:
  std::vector<::worldDot*> worldDot;
  int openWorldLength = 0;  // announced worlds among 1 to 7

  void ReloadBridge();
  void ReloadWorldDot();
};
