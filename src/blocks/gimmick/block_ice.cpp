/*
 * Slides a character over connected ice in two phases: CT_SlipAction first searches cell by cell
 * for the end of the slide, then moves the character there over several frames. Base_OnChara_Stay
 * starts it without a direction, while a slide that ends against another character on ice hands
 * its own direction to that character's tile through SlipAction. The tile where the slide starts
 * runs all of it, and its isRunning_SlipAction keeps a second slide from starting there meanwhile.
 */
#include "blocks/gimmick/block_ice.h"

#include <glm/geometric.hpp>
#include <string>

#include "blocks/gimmick/gimmickEffect.h"
#include "blocks/gimmick/gimmickParts.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/turnSnapshot.h"

namespace {
constexpr eng::Vec3 kDown{0, -1, 0};
}

void block_ice::Start() {
  BaseStart();
  canPass = false;
}

void block_ice::Base_OnChara_Stay() {
  auto* chara = base_rideOnChara ? base_rideOnChara->GetComponent<puzzleCharaBase>() : nullptr;
  if (!chara || chara->IsRunningAction() || chara->isSlipBrake) return;
  SlipAction({0, 0, 0});
}

void block_ice::SlipAction(eng::Vec3 v) {
  if (!isRunning_SlipAction) slip_ = StartRoutine(CT_SlipAction(v));
}

eng::Routine block_ice::CT_SlipAction(eng::Vec3 v) {
  if (isRunning_SlipAction) co_return;
  auto* chara = base_rideOnChara ? base_rideOnChara->GetComponent<puzzleCharaBase>() : nullptr;
  if (!chara) co_return;
  isRunning_SlipAction = true;
  chara->Action_TrimMoveToPos();
  chara->Action_Freese();
  chara->PlayAnimation_Public("slip", false);
  gimmickEffect::Restart(object()->FindChild("SE_slip"));

  const eng::Vec3 d = glm::length(v) > 0 ? v : glm::normalize(chara->lookAtVec);
  const eng::Vec3 p = chara->object()->position();
  int n = 0;
  puzzleCharaBase* pushed = nullptr;
  for (;;) {
    // Cell n is the furthest one reached so far: the forward ray tests the way to cell n + 1, the
    // downward ray the floor under cell n. With ice under cells 0 and 1 and normal floor under
    // cell 2, n ends at 2, so the character comes to rest on the normal floor.
    ray = {p + d * static_cast<float>(n), d};
    if (eng::Physics::Raycast(ray.origin, ray.direction, 1.0f, hit)) {
      auto* other = hit.object->GetComponent<puzzleCharaBase>();
      // Only a character standing on ice is pushed on; anything else in the way just ends the
      // slide.
      if (other && other->onBlockName == blockName) pushed = other;
      chara->SlipBrake_Start();
      break;
    }
    downRay = {ray.origin, kDown};
    if (!eng::Physics::Raycast(downRay.origin, downRay.direction, 1.0f, hit)) break;  // a gap
    auto* below = hit.object->GetComponent<blockBase>();
    if (!below || below->blockName != blockName) {  // normal floor
      chara->SlipBrake_Start();
      break;
    }
    if (n > kMaxSlideCells) {
      eng::Log::Info("氷移動量計算中にエラー発生");
      break;
    }
    ++n;
  }
  eng::Log::Info("移動距離\u3000＝\u3000" + std::to_string(n));

  const eng::Vec3 goal = p + d * static_cast<float>(n);
  for (;;) {
    chara->object()->SetPosition(gimmickParts::MoveTowards(chara->object()->position(), goal,
                                                           kSlideSpeed * eng::Time::deltaTime()));
    // The last 0.1 is snapped. At 6 units per second a slide of 3 cells takes about half a second.
    if (glm::length(goal - chara->object()->position()) < 0.1f) break;
    co_await eng::NextFrame();
  }
  chara->object()->SetPosition(goal);
  chara->Action_ConstMove(d * static_cast<float>(n));
  chara->Action_TrimMoveToPos();
  chara->Action_FreeseClear();
  chara->ReloadCheckFall();
  if (pushed && pushed->onBlockObject) {
    // Runs only after this slide has ended, and on the other character's tile, which then does its
    // own search.
    if (auto* ice = pushed->onBlockObject->GetComponent<block_ice>()) {
      ice->SlipAction(d);
    }
  }
  isRunning_SlipAction = false;
}

void block_ice::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  if (isRunning_SlipAction) io.Busy("a character is sliding on " + object()->name());
  if (io.loading() && slip_) {
    // Stopping the routine skips its last line, so the flag must be cleared here or this tile
    // would start no further slide.
    StopRoutine(slip_);
    slip_ = {};
    isRunning_SlipAction = false;
  }
}
