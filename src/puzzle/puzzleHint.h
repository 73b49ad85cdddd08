// On "puzzleHint": graded hints for the player's own attempt. The first press
// shows where the operated character should go next, the second plays that
// action for the player, the third shows the whole remaining path; the next
// press starts over from the turn it is. The path is the shortest clear the
// solver finds from the turn's snapshot within searchSeconds, else the rest of
// the stage's solution while the attempt is on it. Both are worked out on this
// very scene between two frames, and the turn is put back after. A hint marks
// the attempt (puzzleManager::isHintUsed).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class puzzleManager;
class puzzleHeadlessPlayer;

class puzzleHint : public eng::Component {
 public:
  enum class Grade { none = 0, next = 1, played = 2, path = 3 };
  static constexpr double kSearchSeconds = 0.2;
  // Cells of the path shown at most.
  static constexpr size_t kMaxPathCells = 60;

  ::puzzleManager* puzzleManager = nullptr;
  double searchSeconds = kSearchSeconds;  // the solver's budget per hint

  puzzleHint();
  ~puzzleHint() override;

  void Start() override;
  void OnDestroy() override;

  // Hints are for the player's own attempt at rest (no auto play, replay or clear).
  bool CanHint() const;
  // The hint button and H: the next grade, worked out before the next frame.
  void Press();

  Grade grade() const { return grade_; }
  // The actions of the path from the turn shown (empty when none was found).
  const std::vector<std::string>& plan() const { return plan_; }
  // One cell per action of the path (up to kMaxPathCells): where the operated
  // character stands after it, so the first is the next cell (after a change,
  // the other character's cell; after a context button, the cell it is used from).
  const std::vector<eng::Vec3>& cells() const { return cells_; }
  // Where the operated character stands before the path's first action.
  const eng::Vec3& from() const { return from_; }
  // The last press found no path from the turn.
  bool noPath() const { return noPath_; }
  // A grade is shown, and for the turn it is now.
  bool IsShowing() const;

 private:
  // Between frames: the press's grade.
  void Run();
  // The plan and its cells from the turn now, the turn put back after.
  void Work();
  // The rest of the stage's solution when `done` is how it begins.
  void FromSolution(const std::vector<std::string>& done);
  static void OnFrame();

  std::unique_ptr<puzzleHeadlessPlayer> driver_;
  bool pending_ = false;
  Grade grade_ = Grade::none;
  std::string shownFor_;  // the play code of the turn the hint is for
  std::vector<std::string> plan_;
  std::vector<eng::Vec3> cells_;
  eng::Vec3 from_{0, 0, 0};
  bool noPath_ = false;
};
