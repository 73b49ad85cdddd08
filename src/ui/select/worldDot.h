// One dot of the world row: a bridge toward the next dot and the marker of
// the viewed world.
#pragma once

#include "engine/core/component.h"

class worldDot : public eng::Component {
 public:
  // Turns "bridgeOrigin"'s right axis toward the next dot and shows it.
  void SetBridge(const worldDot& nextDot);
  void DeleteBridge();
  void SetIsOn(bool isOn);
};
