// Shows the puzzle's hint (puzzleHint) over the field: a ring on the cell of
// the next action with an arrow pointing the way there (or down at it, for a
// change or a context button), a trail of ghost steps over every cell of the
// remaining path at the third grade, and a line saying what the grade is (or
// that no path was found from here). It only observes the hint.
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
  // The captions, in the order of the lines of "texts/hint.txt".
  enum Caption { nextCell, changeFirst, pressButton, played, path, noPath, kCaptions };

  ::puzzleHint* puzzleHint = nullptr;
  eng::Camera* camera = nullptr;
  eng::Object* arrow = nullptr;
  eng::Object* ring = nullptr;
  std::vector<eng::Object*> dots;      // one per path cell, up to puzzleHint::kMaxPathCells
  std::vector<eng::Object*> captions;  // by Caption

  void Update() override;
  // The caption of the hint shown now; kCaptions when none is shown.
  static Caption CaptionOf(const ::puzzleHint& hint);
};
