// Stand-in for the engine's shadow projector until the renderer has one: the
// far clip plane is all the floating plate sets on it.
#pragma once

#include "engine/core/component.h"

class shadowProjector : public eng::Component {
 public:
  float farClipPlane = 1;
};
