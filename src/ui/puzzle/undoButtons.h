// The undo, redo and hint buttons of the puzzle screen (the retry they undo
// is in the fan menu): a column on the pad's side under the event counter,
// dimmed while the undo list (or the redo list) has nothing to give, or no
// hint can be given.
#pragma once

#include "engine/core/component.h"

class puzzleHint;
class puzzleUndo;
namespace eng {
class Button;
}

class undoButtons : public eng::Component {
 public:
  ::puzzleUndo* puzzleUndo = nullptr;
  ::puzzleHint* puzzleHint = nullptr;
  eng::Button* undoButton = nullptr;
  eng::Button* redoButton = nullptr;
  eng::Button* hintButton = nullptr;  // below them; the hint has its own view

  void Start() override;
  void Update() override;

  void PushUndoButton();
  void PushRedoButton();
};
