// A parsed stage file: the layout settings, the placement points (at the top
// level or in one level of groups), the world event settings; builds the
// layout object tree that the stage assembly expects.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "stage/pointClassRegistry.h"

namespace eng {
class Object;
}

class stageLayout {
 public:
  enum class Facing { forward, back, right, left, up, down };

  struct Point {
    std::string className;
    glm::ivec3 cell{0, 0, 0};
    Facing facing = Facing::forward;
    bool editOnly = false;  // the point gets an "editOnly" child
    std::vector<pointClassRegistry::Apply> settings;
    int line = 0;
  };
  struct Group {
    std::string name;  // empty: points directly below "pointManager"
    std::vector<Point> points;
  };

  std::string puzzleCode;
  bool hasTargetStep = false;
  int targetStep = 0;
  std::string answerCode;
  std::string demoMapCode;
  int eventType = 0;   // puzzleManager::EventType
  int cameraMode = 2;  // puzzleCamera::mode, origin_freeRotate
  float defaultClockRotate = 0;
  bool isCreateOnly = false;
  // In file order; a nameless group holds top-level points.
  std::vector<Group> items;
  std::vector<std::pair<std::string, std::string>> eventSettings;

  // Root named "stage_" + code, child "pointManager" with the points.
  eng::Object* Build(eng::Object* parent) const;
  static eng::Quat FacingRotation(Facing facing);
  size_t PointCount() const;
};
