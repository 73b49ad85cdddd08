/*
 * Rolls a ball from cell to cell. Each frame Move glides it towards moveToPos, and on arrival
 * NextMoveToPos casts one-unit rays through CanPass, down before forward, to choose a fall, a
 * further cell or the end. CanPass also notes a character that a ray meets, and KnockHitChara acts
 * on it in the same frame. RollingStart begins a roll, and RollFinish parks the ball and clears
 * isMove until the next one.
 */
#include "events/puzzleEvent_rollingBall_object.h"

#include <cmath>

#include "blocks/gimmick/blockBase.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/resources/resources.h"
#include "events/puzzleEventUtil.h"
#include "events/puzzleEvent_rollingBall.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/turnSnapshot.h"

namespace {
const eng::Vec3 kDown{0, -1, 0};
}

void puzzleEvent_rollingBall_object::Start() {
  if (eng::Object* o = eng::Scene::Find("SET_rollingBall")) {
    // The leading :: is needed because the member of the same name hides the class here.
    puzzleEvent_rollingBall = o->GetComponent<::puzzleEvent_rollingBall>();
  }
  StartRoutine(CT_Rolling());
}

void puzzleEvent_rollingBall_object::RollingStart(eng::Vec3 startPoint, eng::Vec3 _moveVec) {
  isCharaHit = false;
  hitTransform = nullptr;
  object()->SetPosition(startPoint);
  // Target and start are equal, so the ball counts as arrived and picks its first real target on
  // its first frame.
  moveToPos = startPoint;
  moveVec = _moveVec;
  isMove = true;
  isFall = false;
  // The ball itself stands for nobody knocked yet, which lets a new roll knock the same character
  // again.
  hitChara = object();
}

eng::Routine puzzleEvent_rollingBall_object::CT_Rolling() {
  for (;;) {
    if (isMove) {
      Move();
      if (glm::length(object()->position() - moveToPos) < 0.01f) NextMoveToPos();
      // Also on the frame the roll finished in front of the character.
      if (isCharaHit) KnockHitChara();
    }
    co_await eng::NextFrame();
  }
}

void puzzleEvent_rollingBall_object::Move() {
  const float dt = eng::Time::deltaTime();
  if (isFall) {
    // fallSpeedNow starts from 0 after level rolling and gains 40 per second. After 0.1 seconds it
    // is 4, if fallSpeed allows, and the ball drops at 4 to the power 1.5, or 8 units per second.
    const float step = std::pow(fallSpeedNow, 1.5f) * dt;
    object()->SetPosition(puzzleEventUtil::MoveTowards(object()->position(), moveToPos, step));
    isFallOneFrameLate = true;
    fallSpeedNow = std::min(fallSpeedNow + 40 * dt, fallSpeed);
    return;
  }
  object()->SetPosition(
      puzzleEventUtil::MoveTowards(object()->position(), moveToPos, moveSpeed * dt));
  fallSpeedNow = 0;
  // Just landed: the dust of the landing step.
  if (isFallOneFrameLate) puzzleEventUtil::RestartEffect(object()->FindChild("effect_fallStep"));
  isFallOneFrameLate = false;
}

bool puzzleEvent_rollingBall_object::CanPass(eng::Vec3 origin, eng::Vec3 direction, bool) {
  isCanPass = true;
  if (eng::Physics::Raycast(origin, direction, 1, hit)) {
    // A ray that meets nothing leaves this unchanged, so it names the last object met, not the
    // result of the latest ray.
    hitTransform = hit.object;
    // A block decides through canPass; other objects let the ball through unless they are named
    // "collider" or are a character.
    if (auto* block = hit.object->GetComponent<blockBase>()) {
      isCanPass = block->canPass;
    } else if (hit.object->name() == "collider") {
      isCanPass = false;
    }
    if (hit.object->GetComponent<puzzleCharaBase>()) isCanPass = false;
  }
  if (hitTransform && hitTransform->GetComponent<puzzleCharaBase>()) isCharaHit = true;
  return isCanPass;
}

void puzzleEvent_rollingBall_object::NextMoveToPos() {
  if (isFall && puzzleEvent_rollingBall) {
    puzzleEvent_rollingBall->BallHitShake(0.05f + 0.2f * eng::Random::value());
  }
  // Removes the remaining error of up to 0.01, so it cannot add up from cell to cell.
  object()->SetPosition(moveToPos);
  const eng::Vec3 position = object()->position();
  if (CanPass(position, kDown, false)) {
    for (int i = 0; i <= maxFall; ++i) {
      // i counts the free cells below. From y = 5, with rays free at 5 and 4 but blocked at 3, the
      // loop stops at i = 2 and the target becomes y = 3.
      if (!CanPass(position + static_cast<float>(i) * kDown, kDown, false)) {
        moveToPos += static_cast<float>(i) * kDown;
        isFall = true;
        return;
      }
    }
    // No floor within reach: a ball that has just fallen stays; one rolling
    // level goes on over the gap.
    if (isFall) return;
  } else {
    // A landing goes straight on to the forward check, so the next cell is chosen in the same
    // frame.
    isFall = false;
  }
  if (!CanPass(position, moveVec, false)) {
    RollFinish();
    return;
  }
  moveToPos += moveVec;
}

void puzzleEvent_rollingBall_object::RollFinish() {
  // Kept from the first finish on, because once detached below it is no longer a child that
  // FindChild could return.
  if (!effect_dead) effect_dead = object()->FindChild("effect_dead");
  if (effect_dead) {
    effect_dead->SetPosition(object()->position());
    // Detached before the ball is parked, or the effect would move away with it.
    effect_dead->SetParent(nullptr);
    puzzleEventUtil::RestartEffect(effect_dead);
  }
  isMove = false;
  object()->SetPosition(finishParkPos);
}

void puzzleEvent_rollingBall_object::KnockHitChara() {
  // hitChara keeps a character from being knocked again on later frames, but the miss below is
  // reported on each call.
  if (hitTransform && hitTransform != hitChara) {
    if (auto* chara = hitTransform->GetComponent<puzzleCharaBase>()) {
      hitChara = hitTransform;
      chara->Action_DeadAway(moveVec);
      const eng::Vec3 at = hitTransform->position() - 0.3f * moveVec;
      if (eng::Object* effect = eng::Resources::Instantiate(asset_hitEffect)) {
        effect->SetPosition(at);
        puzzleEventUtil::PlayEffect(effect);
      }
    }
  }
  if (puzzleEvent_rollingBall) puzzleEvent_rollingBall->PuzzleEventBase_Miss();
}

void puzzleEvent_rollingBall_object::TurnState(turnStateIo& io) {
  eng::Vec3 position = object()->position();
  eng::Quat rotation = object()->rotation();
  io.Rule(position);
  io.Rule(isMove);
  io.Rule(isCharaHit);
  io.Rule(moveVec);
  io.Rule(moveToPos);
  io.Rule(isFall);
  io.Rule(fallSpeedNow);
  // Who it has knocked (itself after a start) and the character its last ray met.
  bool hitSelf = hitChara == object();
  eng::Object* knocked = hitSelf ? nullptr : hitChara;
  // A wall or floor is saved as null, since later code looks at hitTransform only for a character.
  eng::Object* met =
      hitTransform && hitTransform->GetComponent<puzzleCharaBase>() ? hitTransform : nullptr;
  io.Rule(hitSelf);
  io.RuleRef(knocked);
  io.RuleRef(met);
  io.Look(isFallOneFrameLate);
  io.Look(rotation);
  // Pose and references were read into locals and reach the ball only when the load has not
  // failed.
  if (!io.loading() || io.failed()) return;
  hitChara = hitSelf ? object() : knocked;
  hitTransform = met;
  object()->SetPosition(position);
  object()->SetRotation(rotation);
}
