/*
 * Blows one gust per trigger: it waits for the characters to stop, freezes them, pushes them one
 * after another, then releases them and has them check for a fall. Only after that does
 * overWindVecID advance and the wind object turn, so the index names the coming gust during play,
 * after a reset and after a load.
 */
#include "events/puzzleEvent_overWind.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "events/puzzleEventUtil.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"
#include "puzzle/turnSnapshot.h"

void puzzleEvent_overWind::OpenPuzzleEvent() {
  if (eng::Object* wind = object()->FindChild("wind")) wind->SetActive(true);
  PointWind();
}

void puzzleEvent_overWind::PlayPuzzleEventAction() {
  gust_ = StartRoutine(CT_OverWind());
}

void puzzleEvent_overWind::ResetPuzzleEvent() {
  overWindVecID = 0;
  PointWind();
}

void puzzleEvent_overWind::PointWind() {
  eng::Object* wind = object()->FindChild("wind");
  if (!wind || overWindVecSchedule.empty()) return;
  wind->SetRotation(eng::LookRotation(overWindVecSchedule[overWindVecID]));
}

std::vector<puzzleCharaBase*> puzzleEvent_overWind::PushOrder(const eng::Vec3& v) const {
  std::vector<puzzleCharaBase*> order;
  if (!puzzleCharaManager) return order;
  for (puzzleCharaBase* c : puzzleCharaManager->useChara) {
    if (c) order.push_back(c);
  }
  if (order.size() == 2) {
    // Further along the wind first; a tie puts character 1 first.
    const float a = glm::dot(order[0]->object()->position(), v);
    const float b = glm::dot(order[1]->object()->position(), v);
    // With wind (-1, 0, 0) and characters at x = 2 and x = 5, a is -2 and b is -5, so the one at x
    // = 2 stays first. Going first, it moves off before the other's ray is cast and does not cut
    // that push short needlessly.
    if (!(a > b)) std::swap(order[0], order[1]);
  }
  return order;
}

eng::Routine puzzleEvent_overWind::CT_OverWind() {
  if (!puzzleCharaManager || overWindVecSchedule.empty()) co_return;
  const eng::Vec3 v = overWindVecSchedule[overWindVecID];
  puzzleEventUtil::PlayEffect(PS_overWind);
  for (puzzleCharaBase* c : puzzleCharaManager->useChara) {
    if (!c) continue;
    c->PlayAnimation_Public("overWindKeep", false);
    c->SetLookAt(-v);
  }
  SetCondition_WaitTime(1);
  co_await eng::Wait(0.5f);
  co_await eng::WaitUntil([this] { return !puzzleCharaManager->IsCharaRunning(); });

  // Worked out after the wait, since a character still walking could change which one is in front.
  const std::vector<puzzleCharaBase*> order = PushOrder(v);
  for (puzzleCharaBase* c : order) c->Action_Freese();
  for (puzzleCharaBase* c : order) co_await CT_Push(c, v);
  // Falls are checked once all pushes are done, because a push can end over a gap and both
  // characters should be at their final places.
  for (puzzleCharaBase* c : order) {
    c->Action_FreeseClear();
    c->ReloadCheckFall();
  }
  overWindVecID = (overWindVecID + 1) % static_cast<int>(overWindVecSchedule.size());
  PointWind();
}

eng::Routine puzzleEvent_overWind::CT_Push(puzzleCharaBase* c, eng::Vec3 v) {
  SetCondition_WaitTime(1);
  c->Action_TrimMoveToPos();
  c->Action_Freese();
  eng::Object* body = c->object();
  int range = 0;
  // The ray sees obstacles at the character's height only: gaps in the floor
  // do not stop the push. No obstacle within reach: the character stays.
  if (eng::Physics::Raycast(body->position(), v, rayLength, hit)) {
    // Cutting off the fraction keeps the push to whole units and short of the obstacle: a hit at
    // 3.5 gives 3, a hit at 0.5 gives no movement.
    range = static_cast<int>(std::trunc(hit.distance));
    eng::Log::Info("moveRange = " + std::to_string(hit.distance));
  }
  const eng::Vec3 goal = body->position() + v * static_cast<float>(range);
  c->PlayAnimation_Public("overWindMove", false);
  CameraShake(0.2f);
  float t = 0, speed = 0;
  // t grows by 4 per second, so the slide lasts about a quarter of a second.
  while (t < 1) {
    body->SetPosition(
        puzzleEventUtil::MoveTowards(body->position(), goal, speed * eng::Time::deltaTime()));
    // Ten times the remaining distance gives a fast start and a soft stop; the minimum of 1 keeps
    // the last bit from crawling.
    speed = std::max(10 * glm::length(goal - body->position()), 1.0f);
    co_await eng::NextFrame();
    t += 4 * eng::Time::deltaTime();
  }
  c->PlayAnimation_Public("overWindStop", false);
  // The loop ends by time and can leave the body short, so it is set exactly on the goal.
  body->SetPosition(goal);
  c->Action_ConstMove(v * static_cast<float>(range));
}

void puzzleEvent_overWind::TurnState(turnStateIo& io) {
  if (gust_ && IsRoutineRunning(gust_)) io.Busy("the wind is blowing");
  puzzleEventSetBase::TurnState(io);
  io.Rule(overWindVecID);
  if (!io.loading()) return;
  if (gust_) StopRoutine(gust_);
  gust_ = {};
  // PointWind indexes the schedule without a check of its own, so a loaded index outside it is
  // rejected first.
  if (overWindVecID < 0 || overWindVecID >= static_cast<int>(overWindVecSchedule.size())) {
    io.Fail("the snapshot's wind is not one of this stage's");
    return;
  }
  PointWind();
}
