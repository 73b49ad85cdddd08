// In the root scene, the first one the program opens: goes straight on to
// the title, with no cover (there is nothing on screen yet to hide).
#pragma once

#include "engine/core/component.h"

class rootSceneManager : public eng::Component {
 public:
  void Start() override;
};
