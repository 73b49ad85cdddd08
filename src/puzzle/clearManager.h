// On "clearManager": the clear check. Watches the goal piece and clears the
// stage once it is collected outside auto play.
#pragma once

#include <vector>

#include "engine/core/component.h"

class puzzleManager;
class clearBlockBase;

class clearManager : public eng::Component {
 public:
  enum type { goToGoal = 0, collectPiece = 1 };

  ::puzzleManager* puzzleManager = nullptr;
  std::vector<eng::Object*> clearObject;
  type clearType = goToGoal;
  clearBlockBase* goalPiece = nullptr;

  void Start() override;

  void SetClearChecker(type _type);
  void SetGoalPiece(clearBlockBase* _pieceObject) { goalPiece = _pieceObject; }
  void OpenClear();
  void CloseClear();
  // Watches the goal again after a clear (a tool searching on from a turn
  // snapshot taken before it).
  void WatchAgain();

 private:
  bool isChecking_ = false;
  bool isWatching_ = false;
  eng::Routine CT_Check_GoToGoal();
};
