/*
 * Shoots a resting rider along the cannon's facing. The Stay hook looks for an obstacle and works
 * out the target, then CT_Shot freezes the character, shrinks it into the cannon, flies it there
 * and hands control back. isRun covers the whole sequence and blocks another shot.
 */
#include "blocks/gimmick/block_cannon.h"

#include <cmath>

#include "blocks/gimmick/gimmickEffect.h"
#include "blocks/gimmick/gimmickParts.h"
#include "core/coreManager.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/turnSnapshot.h"

void block_cannon::Start() {
  BaseStart();
  SE_cannon = object()->FindChild("SE_cannon");
  aniCon = gimmickParts::Animator(object(), "model_cannon");
  ray = {object()->position(), object()->forward()};
}

void block_cannon::Base_OnChara_Stay() {
  auto* rider = base_rideOnChara ? base_rideOnChara->GetComponent<puzzleCharaBase>() : nullptr;
  // Stay is called every frame of a ride, so a shot or another action in progress must be ruled
  // out here.
  if (isRun || !rider || rider->IsRunningAction()) return;
  if (!eng::Physics::Raycast(ray.origin, ray.direction, kReach, hit)) return;
  // Stops one cell short of the obstacle: a distance of 5 gives 4. An obstacle in the next cell
  // gives 0, and then no shot starts.
  range = std::floor(glm::distance(object()->position(), hit.object->position())) - 1;
  flyToPos = object()->position() + ray.direction * range;
  if (range > 0) shot_ = StartRoutine(CT_Shot(rider));
}

eng::Routine block_cannon::CT_Shot(puzzleCharaBase* rider) {
  if (isRun) co_return;
  isRun = true;
  coreManager::PlusRecordCount(coreManager::gimmickCount_cannon, 1);
  eng::Object* body = rider->object();
  // Stays in force until Action_FreeseClear below, as the routine sets the body's position itself
  // in between.
  rider->Action_Freese();
  rider->PlayAnimation_Public("cannonInTo", false);
  if (aniCon) aniCon->Play("shot", 0, 0);

  // Pulled in and shrunk for 0.5 s.
  for (float f = 0; f < 1; f += 2 * eng::Time::deltaTime()) {
    body->SetPosition(gimmickParts::MoveTowards(body->position(), object()->position(),
                                                3 * eng::Time::deltaTime()));
    body->SetLocalScale(eng::Vec3(1 - f));
    co_await eng::NextFrame();
  }
  co_await eng::Wait(0.1f);

  const eng::Vec3 forward = ray.direction;
  body->SetPosition(object()->position());
  // The loop above ends with the body almost at scale 0, so the full size must be put back before
  // the flight.
  body->SetLocalScale({1, 1, 1});
  rider->SetLookAt({forward.x, 0, forward.z});
  gimmickEffect::Restart(SE_cannon);
  rider->PlayAnimation_Public("cannonFly", false);

  while (true) {
    body->SetPosition(
        gimmickParts::MoveTowards(body->position(), flyToPos, 10 * eng::Time::deltaTime()));
    if (glm::distance(body->position(), flyToPos) < 0.01f) break;
    co_await eng::NextFrame();
  }
  // The loop stops within 0.01 of the target; this removes the remainder.
  body->SetPosition(flyToPos);
  // The target was the cell above the cannon; it becomes the landing cell.
  rider->Action_ConstMove(forward * range + eng::Vec3(0, -1, 0));
  rider->Action_TrimMoveToPos();
  rider->Action_FreeseClear();
  rider->ReloadCheckFall();
  isRun = false;
}

void block_cannon::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  if (isRun) io.Busy(object()->name() + " is shooting");
  io.LookAnimator(aniCon);
  // Stopping the routine skips its last line, so isRun is cleared here, or the cannon would not
  // fire again.
  if (io.loading() && shot_) {
    StopRoutine(shot_);
    shot_ = {};
    isRun = false;
  }
}
