// On "puzzleUndo": undo and redo of the attempt, one action at a time (a
// character change counts as one), over turn snapshots. It follows the
// attempt: each time the puzzle is at rest it keeps the turn's snapshot, and
// when the play code changes (an action, a retry, a miss's retry) the kept
// snapshot goes onto the undo list and the redo list is emptied. So a retry
// can be undone, and undo after a miss returns to the turn before it. Off
// during auto play, replays and after the clear.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "puzzle/turnSnapshot.h"

class puzzleManager;

class puzzleUndo : public eng::Component {
 public:
  ::puzzleManager* puzzleManager = nullptr;

  void Start() override;
  void Update() override;

  bool CanUndo() const;
  bool CanRedo() const;
  // Back one action; counted in the save data. False when refused.
  bool Undo();
  bool Redo();
  size_t undoDepth() const { return undo_.size(); }
  size_t redoDepth() const { return redo_.size(); }

 private:
  // The attempt is the player's own: no auto play, replay or clear.
  bool Following() const;
  // Input would be taken now.
  bool AtRest() const;
  // The snapshot of now: the kept one when nothing changed since, else a new one.
  bool Now(turnSnapshot& out) const;
  bool Go(std::vector<turnSnapshot>& from, std::vector<turnSnapshot>& to);

  std::vector<turnSnapshot> undo_, redo_;
  turnSnapshot kept_;
  bool haveKept_ = false;
};
