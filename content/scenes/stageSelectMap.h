// The stage select's 3D world map: the sky, eight planets in their worlds'
// colours, the camera rig, the stage icon studio and the preview diorama.
#pragma once

#include <vector>

namespace eng {
class Object;
}

class demoStageManager;
class stageIconStudio;
class stageSelectCamera;
class worldPlanet;

struct stageSelectMap {
  std::vector<worldPlanet*> planets;
  stageSelectCamera* camera = nullptr;
  stageIconStudio* iconStudio = nullptr;
  demoStageManager* diorama = nullptr;
  eng::Object* dioramaAspect = nullptr;  // moved by screen aspect
  eng::Object* skyDefault = nullptr;
  eng::Object* skyPinch = nullptr;
};

stageSelectMap BuildStageSelectMap();
