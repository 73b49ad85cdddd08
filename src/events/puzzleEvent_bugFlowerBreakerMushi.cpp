/*
 * Moves one insect with two kinds of routine: a permanent one that follows the ring while the type
 * is moveRotate and idles otherwise, and a short one, held in actionLine_, for a dive or an exit.
 * SetActionType switches between them: it stops the short routine, shows or hides the insect and
 * starts what comes next. A dive ends by asking for the exit, and the exit ends by hiding the
 * insect.
 */
#include "events/puzzleEvent_bugFlowerBreakerMushi.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "events/puzzleEventUtil.h"

void puzzleEvent_bugFlowerBreakerMushi::Start() {
  StartRoutine(CT_MoveRotate());
}

void puzzleEvent_bugFlowerBreakerMushi::FillPassingPoints() {
  // Both the circling routine and SetActionType ask for the points, whichever runs first. The flag
  // keeps later calls from drawing a new start index in the middle of a flight.
  if (pointsReady_) return;
  pointsReady_ = true;
  const int n = static_cast<int>(moveRotatePassingPoints.size());
  for (int i = 0; i < n; ++i) {
    // The points lie evenly on a circle: of sixteen, i = 4 is a quarter turn and gives (0, 8, 6).
    const float a = 2.0f * static_cast<float>(M_PI) * static_cast<float>(i) / static_cast<float>(n);
    moveRotatePassingPoints[i] = {ringRadius * std::cos(a), ringHeight, ringRadius * std::sin(a)};
  }
  moveRotatePassingPoints_moveToPosID = eng::Random::Range(0, n);
}

void puzzleEvent_bugFlowerBreakerMushi::SetActionType(ActionType _actionType) {
  actionType = _actionType;
  if (actionLine_) StopRoutine(actionLine_);
  actionLine_ = {};
  if (actionType == _none) {
    // Hidden by scale alone; the object is not deactivated here.
    object()->SetLocalScale({0, 0, 0});
    return;
  }
  object()->SetLocalScale({1, 1, 1});
  switch (actionType) {
    case moveRotate:
      FillPassingPoints();
      // Entry is from outside the ring: the factor also applies to the height, so the insect
      // starts 9 out and 12 up, 5 units from its first point.
      object()->SetPosition(moveRotatePassingPoints[moveRotatePassingPoints_moveToPosID] * 1.5f);
      break;
    case attackFlower:
      actionLine_ = StartRoutine(CT_ActionLine_flowerAttack());
      break;
    case moveExit:
      actionLine_ = StartRoutine(CT_ActionLine_moveExit());
      break;
    case _none:
      break;
  }
}

void puzzleEvent_bugFlowerBreakerMushi::TurnTowards(const eng::Vec3& d, float speed) {
  // A purely vertical direction has no heading, so the last one is kept.
  if (d.x == 0 && d.z == 0) return;
  targetAngle = puzzleEventUtil::HeadingOf(d);
  angleY = puzzleEventUtil::MoveTowardsAngle(angleY, targetAngle, speed * eng::Time::deltaTime());
  object()->SetEulerAngles({0, angleY, 0});
}

eng::Routine puzzleEvent_bugFlowerBreakerMushi::CT_MoveRotate() {
  FillPassingPoints();
  for (;;) {
    if (actionType == moveRotate) {
      const eng::Vec3 target = moveRotatePassingPoints[moveRotatePassingPoints_moveToPosID];
      TurnTowards(target - object()->position(), rotateTurnSpeed);
      object()->SetPosition(puzzleEventUtil::MoveTowards(object()->position(), target,
                                                         rotateSpeed * eng::Time::deltaTime()));
      if (glm::length(target - object()->position()) < 0.1f) {
        moveRotatePassingPoints_moveToPosID = (moveRotatePassingPoints_moveToPosID + 1) %
                                              static_cast<int>(moveRotatePassingPoints.size());
      }
    }
    co_await eng::NextFrame();
  }
}

eng::Routine puzzleEvent_bugFlowerBreakerMushi::CT_ActionLine_flowerAttack() {
  const eng::Vec3 start = object()->position();
  const eng::Vec3 above = targetFlowerPosition + eng::Vec3{0, 2, 0};
  for (float t = 0; t < 1; t += eng::Time::deltaTime()) {
    // Squaring t makes the dive start slowly: at t = 0.5 a quarter of the way is done.
    object()->SetPosition(glm::mix(start, above, t * t));
    TurnTowards(targetFlowerPosition - object()->position(), attackTurnSpeed);
    co_await eng::NextFrame();
  }
  // A buzzing jitter above the flower while it is eaten.
  for (int i = 0; i < 8; ++i) {
    const float r1 = eng::Random::value(), r2 = eng::Random::value();
    object()->SetPosition(above + eng::Vec3{3 * (r1 - 0.5f), 4 * (r2 - 0.5f), 0});
    object()->LookAt(targetFlowerPosition);
    co_await eng::Wait(0.1f);
  }
  actionLine_ = {};  // this line ends itself; the exit replaces it
  SetActionType(moveExit);
}

eng::Routine puzzleEvent_bugFlowerBreakerMushi::CT_ActionLine_moveExit() {
  FillPassingPoints();
  const int n = static_cast<int>(moveRotatePassingPoints.size());
  const eng::Vec3 exit = moveRotatePassingPoints[eng::Random::Range(0, n)] * 2.0f;
  float s = 0;
  for (float t = 0; t < 1; t += eng::Time::deltaTime()) {
    const float dt = eng::Time::deltaTime();
    // The speed is s squared and s grows by 5 per second, so it is about 6 units per second
    // halfway through and nears 25 at the end. The loop is bound by time: after one second the
    // insect hides, whether or not it has reached the exit point.
    object()->SetPosition(puzzleEventUtil::MoveTowards(object()->position(), exit, s * s * dt));
    TurnTowards(exit - object()->position(), attackTurnSpeed);
    s += 5 * dt;
    co_await eng::NextFrame();
  }
  // Cleared first, since SetActionType would otherwise stop the routine that is calling it.
  actionLine_ = {};
  SetActionType(_none);
}
