// World 4: a swarm of six insects flies in on each trigger turn and, when
// flower pots have bloomed, eats the flowers: every pot closes and a
// character standing on a flower falls.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "events/puzzleEventSetBase.h"

class block_flowerPot;
class puzzleEvent_bugFlowerBreakerMushi;

class puzzleEvent_bugFlowerBreaker : public puzzleEventSetBase {
 public:
  std::vector<block_flowerPot*> flowerPots;
  std::array<puzzleEvent_bugFlowerBreakerMushi*, 6> mushi{};
  std::string asset_effect_mushiAttack = "event/mushiAttackEffect";

  void Start() override;
  void AddFlowerPot(block_flowerPot* addFlowerPotScript) {
    flowerPots.push_back(addFlowerPotScript);
  }
  void PlayPuzzleEventAction() override;
  void TurnState(turnStateIo& io) override;

 private:
  eng::RoutineHandle timeLine_;
  eng::Routine CT_BugFlowerBreakTimeLine();
};
