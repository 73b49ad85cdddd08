/*
 * Advances a danger object in steps, as a tornado line or as a rising fire floor. The action
 * routines only shift dangerObjectMoveToPos; a follow routine started by OpenPuzzleEvent glides
 * the object towards it frame by frame. The tornado looks for characters once, at the end of its
 * step, while the fire looks every frame in a routine of its own. dangerObject is null until the
 * event opens, which the reset and both catch tests allow for.
 */
#include "events/puzzleEvent_moveTornado.h"

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "events/puzzleEventUtil.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/turnSnapshot.h"

void puzzleEvent_moveTornado::Start() {
  // eventType has to be set before Start, because the direction and the per-frame fire check are
  // chosen here once.
  if (IsFireFloor()) {
    SE_fireFloorUp = object()->FindChild("SE_fireFloorUp");
    moveVec = {0, 1, 0};
    StartRoutine(CT_FireFloorRealTimeCheck());
  } else {
    moveVec = {0, 0, -1};
  }
  BaseStart();
}

void puzzleEvent_moveTornado::SetDangerObjectStart(const eng::Vec3& position) {
  // OpenPuzzleEvent takes this position as the reset point and first target. Moved after that, the
  // object would be drawn back to its old target.
  if (eng::Object* o = object()->FindChild("dangerObject")) o->SetPosition(position);
}

void puzzleEvent_moveTornado::OpenPuzzleEvent() {
  dangerObject = object()->FindChild("dangerObject");
  if (!dangerObject) {
    eng::Log::Error("puzzleEvent_moveTornado: the event object has no child \"dangerObject\"");
    return;
  }
  dangerObject->SetActive(true);
  // With the target equal to the position, the follow routine holds the object still until the
  // first action.
  dangerObjectFirstPos = dangerObjectMoveToPos = dangerObject->position();
  deadLineNext = object()->FindChild("dangerObject/deadLine_next");
  StartRoutine(CT_TornadoMove());
}

void puzzleEvent_moveTornado::PlayPuzzleEventAction() {
  CameraShake(0.4f);
  action_ = StartRoutine(IsFireFloor() ? CT_FireFloorAction() : CT_TornadoAction());
}

void puzzleEvent_moveTornado::ResetPuzzleEvent() {
  if (!dangerObject) return;
  // The target must go back as well, or the follow routine would carry the object forward again.
  dangerObject->SetPosition(dangerObjectFirstPos);
  dangerObjectMoveToPos = dangerObjectFirstPos;
}

void puzzleEvent_moveTornado::ShowMarker(bool on) {
  if (deadLineNext) deadLineNext->SetActive(on);
}

void puzzleEvent_moveTornado::CheckDeadLine() {
  if (IsFireFloor() || !puzzleCharaManager || !dangerObject) return;
  // The line sweeps towards smaller z, so everything at a larger z is behind it. At z = 10 the
  // limit is 9.7: a character at 9.8 is caught, one at 9.5 is not.
  const float line = dangerObject->position().z - tornadoCatchMargin;
  const auto& charas = puzzleCharaManager->useChara;
  for (size_t i = 0; i < charas.size() && i < deadCharaBase.size(); ++i) {
    if (charas[i] && charas[i]->object()->position().z >= line) {
      deadCharaBase[i] = charas[i];
      eng::Log::Info("CHECK");
    }
  }
}

eng::Routine puzzleEvent_moveTornado::CT_TornadoMove() {
  for (;;) {
    if (dangerObject) {
      dangerObject->SetPosition(puzzleEventUtil::MoveTowards(
          dangerObject->position(), dangerObjectMoveToPos, followSpeed * eng::Time::deltaTime()));
    }
    co_await eng::NextFrame();
  }
}

eng::Routine puzzleEvent_moveTornado::CT_TornadoAction() {
  ShowMarker(false);
  SetCondition_WaitTime(1);
  // A step of 2 at a follow speed of 2 takes about the one second waited below, so the catch test
  // sees the line at its new place.
  dangerObjectMoveToPos += moveVec * tornadoStep;
  co_await eng::Wait(1);
  ShowMarker(true);
  // Emptied first, so that only characters caught by this step are handled.
  deadCharaBase.fill(nullptr);
  CheckDeadLine();
  std::vector<puzzleCharaBase*> caught;
  for (puzzleCharaBase* c : deadCharaBase) {
    if (c) caught.push_back(c);
  }
  if (caught.empty()) co_return;

  eng::Object* spiral = object()->FindChild("dangerObject/deadSpiral");
  if (!spiral) {
    eng::Log::Error("puzzleEvent_moveTornado: no child \"dangerObject/deadSpiral\"");
    // Without the spiral the miss still counts; only the animation is dropped.
    PuzzleEventBase_Miss();
    co_return;
  }
  const eng::Vec3 spiralPos = spiral->position();
  SetCondition_WaitTime(1);
  std::vector<eng::Object*> parents;
  for (puzzleCharaBase* c : caught) {
    c->Action_Freese();
    // The spiral is a temporary parent; the old ones are kept in the same order as the caught
    // characters and given back by index at the end.
    parents.push_back(c->object()->parent());
    c->object()->SetParent(spiral, true);
  }
  PuzzleEventBase_Miss();
  for (float t = 0; t < 1; t += eng::Time::deltaTime()) {
    const float dt = eng::Time::deltaTime();
    const eng::Vec3 suckTo = dangerObject->position() + spiralSuckOffset;
    for (puzzleCharaBase* c : caught) {
      const eng::Vec3 p = c->object()->position();
      // Closes a share dt of the remaining gap, so the pull weakens close to the target. The spin
      // and lift of the spiral, now the parent, add to this movement.
      c->object()->SetPosition(p + (suckTo - p) * dt);
    }
    const float spin = -20000 * t * dt;
    spiral->SetRotation(glm::angleAxis(glm::radians(spin), eng::kUp) * spiral->rotation());
    // The tenth power holds the spiral almost still and then shoots it up: about 0.05 units at t =
    // 0.5, 17 at t = 0.9, towards 50 at the end.
    spiral->SetPosition(spiralPos + eng::Vec3{0, 50 * std::pow(t, 10.0f), 0});
    co_await eng::NextFrame();
  }
  for (size_t i = 0; i < caught.size(); ++i) {
    caught[i]->object()->SetParent(parents[i], true);
    co_await eng::NextFrame();
  }
  // Put back only after the characters are detached, or they would be carried along.
  spiral->SetPosition(spiralPos);
}

eng::Routine puzzleEvent_moveTornado::CT_FireFloorAction() {
  SetCondition_WaitTime(1);
  co_await eng::Wait(0.5f);
  if (puzzleCharaManager) {
    co_await eng::WaitUntil([this] { return !puzzleCharaManager->IsCharaRunning(); });
  }
  ShowMarker(false);
  SetCondition_WaitTime(1);
  // One unit up takes half a second at the follow speed, so the fire is in place before the marker
  // returns.
  dangerObjectMoveToPos += moveVec;
  puzzleEventUtil::RestartEffect(SE_fireFloorUp);
  co_await eng::Wait(1);
  ShowMarker(true);
}

eng::Routine puzzleEvent_moveTornado::CT_FireFloorRealTimeCheck() {
  co_await eng::Wait(0.5f);
  // Remembers the last frame, so the effect appears only on entering the fire, while the miss is
  // reported on every frame spent in it.
  std::array<bool, 2> wasCaught{false, false};
  for (;;) {
    if (puzzleCharaManager && dangerObject) {
      const float fireY = dangerObject->position().y;
      const auto& charas = puzzleCharaManager->useChara;
      for (size_t i = 0; i < charas.size() && i < wasCaught.size(); ++i) {
        if (!charas[i]) continue;
        // With the fire at y = 2, a character at 2.5 or lower is caught.
        if (charas[i]->object()->position().y <= fireY + fireCatchHeight) {
          if (!wasCaught[i]) SpawnInSideEffect(charas[i]);
          deadCharaBase[i] = charas[i];
          PuzzleEventBase_Miss();
          wasCaught[i] = true;
        } else {
          wasCaught[i] = false;
        }
      }
    }
    co_await eng::NextFrame();
  }
}

void puzzleEvent_moveTornado::SpawnInSideEffect(puzzleCharaBase* chara) {
  eng::Object* effect = object()->FindChild("effect_inSide");
  if (!effect) return;
  eng::Object* copy = eng::Instantiate(*effect, nullptr);
  copy->SetPosition(chara->object()->position());
  copy->SetActive(true);
  puzzleEventUtil::PlayEffect(copy);
}

void puzzleEvent_moveTornado::TurnState(turnStateIo& io) {
  if (action_ && IsRoutineRunning(action_)) {
    io.Busy(IsFireFloor() ? "the fire is rising" : "the tornado is advancing");
  }
  puzzleEventSetBase::TurnState(io);
  io.RulePose(dangerObject);
  // Stored along with the pose: if only the pose came back, the follow routine would drag the
  // object away from it.
  io.Rule(dangerObjectMoveToPos);
  io.LookPose(deadLineNext);
  io.LookPose(dangerObject ? dangerObject->FindChild("deadSpiral") : nullptr);
  if (!io.loading()) return;
  if (action_) StopRoutine(action_);
  action_ = {};
  deadCharaBase.fill(nullptr);
}
