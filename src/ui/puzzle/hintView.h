// Shows the puzzle's hint (puzzleHint) over the field: an arrow over the
// operated character's next cell, dots over every cell of the remaining path
// at the third grade, and a line saying what the grade is (or that no path was
// found from here). It only observes the hint.
#pragma once

#include <vector>

#include "engine/core/component.h"

class puzzleHint;
namespace eng {
class Camera;
class Object;
}  // namespace eng

class hintView : public eng::Component {
 public:
  ::puzzleHint* puzzleHint = nullptr;
  eng::Camera* camera = nullptr;
  eng::Object* arrow = nullptr;
  std::vector<eng::Object*> dots;      // one per path cell, up to puzzleHint::kMaxPathCells
  std::vector<eng::Object*> captions;  // next, played, path, no path

  void Update() override;
};
