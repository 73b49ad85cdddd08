// The undo and redo buttons of the puzzle screen (the retry they undo is in
// the fan menu): a column on the pad's side under the event counter, dimmed
// while the undo list (or the redo list) has nothing to give.
#pragma once

#include "engine/core/component.h"

class puzzleUndo;
namespace eng {
class Button;
}

class undoButtons : public eng::Component {
 public:
  ::puzzleUndo* puzzleUndo = nullptr;
  eng::Button* undoButton = nullptr;
  eng::Button* redoButton = nullptr;

  void Start() override;
  void Update() override;

  void PushUndoButton();
  void PushRedoButton();
};
