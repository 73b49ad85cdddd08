#include "ui/puzzle/undoButtons.h"

#include "core/coreManager.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rectTransform.h"
#include "puzzle/puzzleHint.h"
#include "puzzle/puzzleUndo.h"

void undoButtons::Start() {
  // On the pad's side under the event counter, clear of the context buttons
  // (they stack from the bottom on the other side). Units of the canvas.
  const bool lefty = coreManager::isLeftyHand();
  const eng::Vec2 corner(lefty ? 0.0f : 1.0f, 1.0f);
  const float x = lefty ? 54.0f : -54.0f;
  if (redoButton)
    eng::RectTransform::Of(redoButton->object())->Place(corner, eng::Vec2(64), {x, -227});
  if (undoButton)
    eng::RectTransform::Of(undoButton->object())->Place(corner, eng::Vec2(64), {x, -302});
  if (hintButton)
    eng::RectTransform::Of(hintButton->object())->Place(corner, eng::Vec2(64), {x, -377});
}

void undoButtons::Update() {
  if (!puzzleUndo) return;
  if (undoButton) undoButton->interactable = puzzleUndo->CanUndo();
  if (redoButton) redoButton->interactable = puzzleUndo->CanRedo();
  if (hintButton && puzzleHint) hintButton->interactable = puzzleHint->CanHint();
}

void undoButtons::PushUndoButton() {
  if (puzzleUndo) puzzleUndo->Undo();
}

void undoButtons::PushRedoButton() {
  if (puzzleUndo) puzzleUndo->Redo();
}
