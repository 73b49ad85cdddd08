// Base of the scene controllers: finds the scene's sceneManager when started.
#pragma once

#include "engine/core/component.h"

class sceneManager;

class managerBase : public eng::Component {
 public:
  ::sceneManager* sceneManager = nullptr;  // the scene's "sceneManager" component
  // Each scene controller calls this first thing when it starts.
  void BaseStart();
};
