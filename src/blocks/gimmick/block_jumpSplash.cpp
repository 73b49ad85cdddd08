/*
 * Throws the riding character into the column one cell ahead. CT_Jump finds the landing point,
 * centres the character on the block, moves it vertically when the landing lies above the block,
 * and then carries it over in a short arc. MoveCharaTowards does the steps before the arc, using
 * anim_moveToPos and the speed that CT_Jump sets for each. The character stays frozen until it has
 * landed, and isRunning keeps a second throw from starting.
 */
#include "blocks/gimmick/block_jumpSplash.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "blocks/gimmick/gimmickEffect.h"
#include "blocks/gimmick/gimmickParts.h"
#include "core/coreManager.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/platform/random.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/turnSnapshot.h"

void block_jumpSplash::Start() {
  BaseStart();
  effect_splash = object()->FindChild("effect_splash");
  aniCon = object()->GetComponentInChildren<eng::Animator>(true);
  canPass = false;
  // Looks only: each spring sits at its own angle.
  const eng::Quat turn = eng::EulerToQuat({0, eng::Random::Range(0.0f, 360.0f), 0});
  object()->SetRotation(turn * object()->rotation());
}

void block_jumpSplash::Base_OnChara_Stay() {
  auto* chara = base_rideOnChara ? base_rideOnChara->GetComponent<puzzleCharaBase>() : nullptr;
  if (!chara || chara->IsRunningAction() || isRunning) return;
  jump_ = StartRoutine(CT_Jump());
  coreManager::PlusRecordCount(coreManager::gimmickCount_jumpSplash, 1);
}

eng::Vec3 block_jumpSplash::FindJumpToPos(eng::Vec3 facing) {
  // The ray starts 29 above the block and reaches 40 down, so it finds surfaces from 29 above to
  // 11 below the block's position. If it hits nothing, the landing is one facing step ahead at the
  // block's own height.
  const eng::Vec3 origin = object()->position() + glm::normalize(facing) + eng::Vec3(0, 29, 0);
  eng::RaycastHit hit;
  if (!eng::Physics::Raycast(origin, {0, -1, 0}, 40.0f, hit)) return object()->position() + facing;
  // rint: halves go to the even integer.
  return {std::rint(hit.point.x), std::floor(hit.point.y) + 1, std::rint(hit.point.z)};
}

bool block_jumpSplash::MoveCharaTowards(float step) {
  charaObject->SetPosition(
      gimmickParts::MoveTowards(charaObject->position(), anim_moveToPos, step));
  if (glm::length(anim_moveToPos - charaObject->position()) >= 0.05f) return false;
  charaObject->SetPosition(anim_moveToPos);
  return true;
}

eng::Routine block_jumpSplash::CT_Jump() {
  // Checked again because CT_Jump is public and can be started without going through
  // Base_OnChara_Stay.
  if (isRunning || !base_rideOnChara) co_return;
  isRunning = true;
  gimmickEffect::Restart(effect_splash);
  if (aniCon) aniCon->Play("splash");
  // Held in members because MoveCharaTowards needs it, and so that the throw does not depend on
  // base_rideOnChara once the character has left the block.
  charaObject = base_rideOnChara;
  charaScript = charaObject->GetComponent<puzzleCharaBase>();
  const eng::Vec3 blockPos = object()->position();
  const eng::Vec3 standPos = blockPos + eng::kUp;
  jumpToPos = FindJumpToPos(charaScript->lookAtVec);

  charaScript->Action_Freese();
  anim_moveToPos = standPos;
  anim_moveSpeed = 3;
  while (!MoveCharaTowards(anim_moveSpeed * eng::Time::deltaTime())) co_await eng::NextFrame();
  charaScript->PlayAnimation_Public("jumpSplash", false);
  co_await eng::Wait(0.1f);

  charaScript->Set_IsFall(true);
  if (blockPos.y < jumpToPos.y) {
    // A straight rise to one cell below the landing, accelerating at 60 units/s².
    anim_moveSpeed = 0;
    anim_moveToPos = {blockPos.x, jumpToPos.y - 1, blockPos.z};
    for (;;) {
      const bool arrived = MoveCharaTowards(anim_moveSpeed * eng::Time::deltaTime());
      // Raised after the move, so the first frame moves by 0. A distance of 3 units takes roughly
      // 0.32 s.
      anim_moveSpeed += 60.0f * eng::Time::deltaTime();
      if (arrived) break;
      co_await eng::NextFrame();
    }
  }

  // The arc: 0.4 s, 1.2 units above the straight line at its middle.
  const eng::Vec3 jumpFrom = charaObject->position();
  for (float t = 0; t < 1;) {
    // e runs from 2 through 0 to -2, so 4 - e * e is 0 at both ends. At t = 0.25, e is 1 and the
    // added height is 0.3 * 3 = 0.9.
    const float e = (t - 0.5f) * -4.0f;
    charaObject->SetPosition(jumpFrom + (jumpToPos - jumpFrom) * t +
                             eng::Vec3(0, 0.3f * (4.0f - e * e), 0));
    t += 2.5f * eng::Time::deltaTime();
    co_await eng::NextFrame();
  }
  // The loop ends without placing the character for t >= 1, so its last position falls short of
  // the landing until this line.
  charaObject->SetPosition(jumpToPos);
  // Measured from standPos and not from jumpFrom, because the vertical move before the arc belongs
  // to the throw too.
  charaScript->Action_ConstMove(jumpToPos - standPos);
  charaScript->Action_FreeseClear();
  charaScript->ReloadCheckFall();
  charaScript->PlayAnimation_Public("step", false);
  isRunning = false;
}

void block_jumpSplash::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  if (isRunning) io.Busy(object()->name() + " is throwing a character");
  io.LookAnimator(aniCon);
  if (io.loading() && jump_) {
    StopRoutine(jump_);
    jump_ = {};
    // The stopped routine can no longer clear this, and while it is set Base_OnChara_Stay starts
    // no throw.
    isRunning = false;
  }
}
