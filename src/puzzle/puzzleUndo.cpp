/*
 * Keeps a snapshot of the current resting turn in kept_ and moves it between two stacks, undo_ and
 * redo_. Update files kept_ away once the play code no longer matches it, then captures afresh
 * when the puzzle rests. Undo and Redo share Go, which restores the top of one stack and pushes
 * the present turn onto the other. Following must hold before AtRest is called, because only
 * Following checks that puzzleManager is set.
 */
#include "puzzle/puzzleUndo.h"

#include "blocks/gimmick/block_ball.h"
#include "core/coreManager.h"
#include "core/saveData.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"
#include "puzzle/turnSnapshotter.h"

void puzzleUndo::Start() {
  if (!puzzleManager) puzzleManager = eng::Scene::FindComponentOn<::puzzleManager>("puzzleManager");
}

bool puzzleUndo::Following() const {
  if (!puzzleManager || puzzleManager->isClear() || puzzleManager->isRunningReplay) return false;
  if (coreManager::isPlayHighScoreReplay()) return false;
  const auto* charas = puzzleManager->puzzleCharaManager;
  return !(charas && charas->isAutoPlay);
}

bool puzzleUndo::AtRest() const {
  if (puzzleManager->playCondition != puzzleManager::canAction) return false;
  const auto* charas = puzzleManager->puzzleCharaManager;
  if (!charas) return true;
  if (charas->IsCharaRunning()) return false;
  // A move sets out in the frame after its press: its target is set already.
  for (const puzzleCharaBase* c : charas->useChara) {
    if (c->object()->position() != c->moveToPos) return false;
  }
  for (const block_ball* b : charas->ballList) {
    if (b->object()->position() != b->moveToPos) return false;
  }
  return true;
}

void puzzleUndo::Update() {
  if (!Following()) {
    haveKept_ = false;
    return;
  }
  // Every action is recorded, and a retry empties the record: a change of the
  // play code means the kept turn is history now.
  if (haveKept_ && kept_.playCode != puzzleManager->playCode) {
    // Pushing comes before the new capture below, which would overwrite kept_. Clearing redo_
    // drops turns that no longer follow from the new action.
    undo_.push_back(std::move(kept_));
    redo_.clear();
    haveKept_ = false;
  }
  // A failed capture leaves haveKept_ false, so the next frame tries again.
  if (!haveKept_ && AtRest()) haveKept_ = turnSnapshotter::Capture(*puzzleManager, kept_, nullptr);
}

bool puzzleUndo::Now(turnSnapshot& out) const {
  if (haveKept_ && kept_.playCode == puzzleManager->playCode) {
    out = kept_;
    return true;
  }
  return turnSnapshotter::Capture(*puzzleManager, out, nullptr);
}

bool puzzleUndo::CanUndo() const {
  return !undo_.empty() && Following() && AtRest();
}

bool puzzleUndo::CanRedo() const {
  return !redo_.empty() && Following() && AtRest();
}

// Needs a non-empty `from`, which CanUndo and CanRedo check. The present turn is taken before
// Restore overwrites it, and both stacks change only after Restore succeeds. With undo_ holding A,
// B and the game at C, an undo leaves A in undo_, C in redo_ and B in kept_.
bool puzzleUndo::Go(std::vector<turnSnapshot>& from, std::vector<turnSnapshot>& to) {
  turnSnapshot now;
  if (!Now(now)) return false;
  std::string error;
  if (!turnSnapshotter::Restore(*puzzleManager, from.back(), &error)) {
    // Only a fault of the game's own snapshots can bring this here.
    eng::Log::Error("undo: " + error);
    return false;
  }
  to.push_back(std::move(now));
  kept_ = std::move(from.back());
  from.pop_back();
  haveKept_ = true;
  return true;
}

bool puzzleUndo::Undo() {
  if (!CanUndo() || !Go(undo_, redo_)) return false;
  saveData::Save_PlusUndoCount();
  return true;
}

bool puzzleUndo::Redo() {
  return CanRedo() && Go(redo_, undo_);
}
