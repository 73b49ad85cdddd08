/*
 * Turns a hint press into a plan of actions and the cells they lead to. Press only sets a flag;
 * the frame hook later calls Run, which raises the grade and calls Work when the kept plan cannot
 * serve. Work snapshots the turn, asks the solver, falls back on the stage's solution, then acts
 * the plan out to collect cells and restores the snapshot. The play code ties a hint to its turn:
 * once it changes, IsShowing turns false and the next press starts from the first grade.
 */
#include "puzzle/puzzleHint.h"

#include <algorithm>

#include "core/coreManager.h"
#include "engine/audio/audioSource.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "puzzle/playCode.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleHeadlessPlayer.h"
#include "puzzle/puzzleManager.h"
#include "puzzle/puzzleSolver.h"
#include "puzzle/puzzleUndo.h"
#include "puzzle/turnSnapshot.h"
#include "stage/puzzleData.h"
#include "stage/stageCreateManager.h"

namespace {

// The hint of the open scene, which the frame hook serves.
puzzleHint* g_active = nullptr;

std::vector<std::string> Actions(const std::string& code) {
  std::vector<std::string> out;
  puzzleHeadlessPlayer::ParseInput(code, out, nullptr);
  return out;
}

// While a search or a path runs on the live scene: no clear, no counting, no
// sound, no undo history of its moves, no turns for the turn-hash log; all as
// it was afterwards.
class Rehearsal {
 public:
  explicit Rehearsal(puzzleManager& m)
      : m_(m),
        counting_(coreManager::isRecordCount()),
        hushed_(eng::AudioSource::hushed()),
        timeScale_(eng::Time::timeScale()),
        turnEnds_(m.turnEndCount) {
    // The old values were read in the initializer list, before these lines overwrite them, so the
    // destructor has something true to go back to.
    m_.isRehearsal = true;
    coreManager::SetIsRecordCount(false);
    eng::AudioSource::SetHushed(true);
    undo_ = eng::Scene::FindComponentOn<puzzleUndo>("puzzleUndo");
    undoOn_ = undo_ && undo_->enabled();
    if (undo_) undo_->SetEnabled(false);
  }
  ~Rehearsal() {
    // Set to false instead of to a saved value, which holds because CanHint refuses a hint while a
    // rehearsal runs, so two do not nest.
    m_.isRehearsal = false;
    m_.turnEndCount = turnEnds_;
    coreManager::SetIsRecordCount(counting_);
    eng::AudioSource::SetHushed(hushed_);
    if (undo_) undo_->SetEnabled(undoOn_);
    eng::Time::SetTimeScale(timeScale_);
  }

 private:
  puzzleManager& m_;
  bool counting_, hushed_;
  float timeScale_;
  int turnEnds_;
  puzzleUndo* undo_ = nullptr;
  bool undoOn_ = false;
};

}  // namespace

puzzleHint::puzzleHint() = default;
puzzleHint::~puzzleHint() = default;

void puzzleHint::Start() {
  if (!puzzleManager) puzzleManager = eng::Scene::FindComponentOn<::puzzleManager>("puzzleManager");
  // The static runs its initializer once per process, so opening further scenes adds no second
  // hook; g_active decides which hint the one hook serves.
  static const bool hooked = [] {
    eng::Engine::AddFrameHook(&puzzleHint::OnFrame);
    return true;
  }();
  (void)hooked;
  g_active = this;
}

void puzzleHint::OnDestroy() {
  // The next scene's hint may already have taken the slot in its Start, and must keep it.
  if (g_active == this) g_active = nullptr;
}

void puzzleHint::OnFrame() {
  if (g_active && g_active->pending_) g_active->Run();
}

bool puzzleHint::CanHint() const {
  if (!puzzleManager || puzzleManager->isClear() || puzzleManager->isRunningReplay) return false;
  if (coreManager::isPlayHighScoreReplay() || puzzleManager->isRehearsal) return false;
  const auto* charas = puzzleManager->puzzleCharaManager;
  if (!charas || charas->isAutoPlay || charas->IsCharaRunning()) return false;
  return puzzleManager->playCondition == puzzleManager::canAction;
}

bool puzzleHint::IsShowing() const {
  return grade_ != Grade::none && puzzleManager && shownFor_ == puzzleManager->playCode &&
         !puzzleManager->isClear();
}

void puzzleHint::Press() {
  if (CanHint()) pending_ = true;
}

void puzzleHint::Run() {
  pending_ = false;
  // Asked again because the turn can have moved on between the press and this hook; the press is
  // then dropped.
  if (!CanHint()) return;
  if (!driver_) {
    driver_ = std::make_unique<puzzleHeadlessPlayer>();
    std::string error;
    if (!driver_->Attach(&error)) {
      eng::Log::Error("hint: " + error);
      driver_.reset();
      return;
    }
  }
  // Another turn than the one shown: the grades start over.
  if (shownFor_ != puzzleManager->playCode) grade_ = Grade::none;
  // Runs next, played, path and back to next. Adding 1 to path would give 4, which is no grade.
  grade_ = grade_ == Grade::path ? Grade::next : static_cast<Grade>(static_cast<int>(grade_) + 1);
  puzzleManager->isHintUsed = true;
  // The played grade reuses the plan the first press worked out for this turn, so the action
  // played is the one that was shown.
  if (grade_ != Grade::played || plan_.empty() || shownFor_ != puzzleManager->playCode) Work();
  shownFor_ = puzzleManager->playCode;
  if (grade_ != Grade::played || plan_.empty()) return;
  // The next action, played for the player as a press of its control.
  const std::string next = plan_.front();
  if (!driver_->Act(next)) {
    eng::Log::Warn("hint: the next action " + next + " was not taken");
    return;
  }
  plan_.erase(plan_.begin());
  // Cells leave in step with actions, so the first cell still belongs to the first action left in
  // the plan.
  if (!cells_.empty()) {
    from_ = cells_.front();
    cells_.erase(cells_.begin());
  }
  // The action has changed the play code. Without this line the next press would take it for
  // another turn and show next instead of path.
  shownFor_ = puzzleManager->playCode;
}

void puzzleHint::FromSolution(const std::vector<std::string>& done) {
  const std::vector<std::string> solution = Actions(puzzleData::GetPuzzleCode(
      stageCreateManager::PuzzleCodeFor(coreManager::stageID()), puzzleData::answerCode));
  // The size test comes first because std::equal reads as many entries of the solution as done
  // has. With done "mf, mr" and solution "mf, mr, mb" the plan becomes "mb"; after "mf, ml" it
  // stays empty.
  if (done.size() > solution.size() || !std::equal(done.begin(), done.end(), solution.begin())) {
    return;
  }
  plan_.assign(solution.begin() + static_cast<long>(done.size()), solution.end());
}

void puzzleHint::Work() {
  plan_.clear();
  cells_.clear();
  noPath_ = false;
  turnSnapshot now;
  if (!driver_->Capture(now)) return;  // between turns after all: no hint this time
  const std::vector<std::string> done = Actions(now.playCode);
  {
    // Lives to the end of the block, so the walk along the path and the last Restore are covered
    // as well as the search.
    Rehearsal rehearsal(*puzzleManager);
    puzzleSolver::Budget budget;
    budget.maxSeconds = searchSeconds;
    const puzzleSolver::Result r = puzzleSolver::Solve(*driver_, budget);
    const std::vector<std::string> found = Actions(r.playCode);
    if (r.found && found.size() > done.size() &&
        std::equal(done.begin(), done.end(), found.begin())) {
      plan_.assign(found.begin() + static_cast<long>(done.size()), found.end());
    }
    driver_->Restore(now);
    if (plan_.empty()) FromSolution(done);
    if (const puzzleCharaBase* chara = puzzleManager->puzzleCharaManager->operatingChara) {
      from_ = chara->object()->position();
    }
    // Where the path takes the operated character, played out and put back.
    for (const std::string& a : plan_) {
      // The walk can end before the plan does, at 60 cells or a refused action, so cells_ may be
      // shorter than plan_.
      if (cells_.size() >= kMaxPathCells || !driver_->Act(a)) break;
      driver_->Settle();
      if (const puzzleCharaBase* chara = puzzleManager->puzzleCharaManager->operatingChara) {
        cells_.push_back(chara->object()->position());
      }
      if (driver_->GoalReached()) break;
    }
    driver_->Restore(now);
  }
  noPath_ = plan_.empty();
}
