// World 2: on each trigger turn a gust pushes every character along the
// wind's axis to just before the first obstacle, then the wind turns to the
// next direction of its schedule.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/physics/physics.h"
#include "events/puzzleEventSetBase.h"

class puzzleCharaBase;

class puzzleEvent_overWind : public puzzleEventSetBase {
 public:
  eng::Object* PS_defaltWind = nullptr;
  eng::Object* PS_overWind = nullptr;
  eng::RaycastHit hit;
  std::vector<eng::Vec3> overWindVecSchedule{{1, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {-1, 0, 0}};
  int overWindVecID = 0;

  static constexpr float rayLength = 15;

  void Start() override { BaseStart(); }
  void OpenPuzzleEvent() override;
  void PlayPuzzleEventAction() override;
  void ResetPuzzleEvent() override;
  void TurnState(turnStateIo& io) override;

 private:
  // Points the child "wind" along the next gust's direction.
  void PointWind();
  // The characters in push order: the one further along `v` first.
  std::vector<puzzleCharaBase*> PushOrder(const eng::Vec3& v) const;
  eng::RoutineHandle gust_;
  eng::Routine CT_OverWind();
  eng::Routine CT_Push(puzzleCharaBase* c, eng::Vec3 v);
};
