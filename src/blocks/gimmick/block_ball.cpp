/*
 * Moves a ball by gliding it towards moveToPos, the one target that pushes, falls and resting
 * rules all change. Move brings it there frame by frame, and on arrival Arrive looks at what lies
 * below, applies the resting rules and opens a window of ten frames in which CheckFall may lower
 * the target again. A swallowed nut is marked isDead, which halts moving and falling until
 * BaseReset.
 */
#include "blocks/gimmick/block_ball.h"

#include "blocks/gimmick/block_flowerPot.h"
#include "blocks/gimmick/gimmickEffect.h"
#include "blocks/gimmick/gimmickParts.h"
#include "core/coreManager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/turnSnapshot.h"

using eng::Vec3;

namespace {
constexpr Vec3 kDown{0, -1, 0};
// Subtracted where it is used, so the positive 999 takes the nut down.
constexpr Vec3 kSwallowDrop{0, 999, 0};
}  // namespace

void block_ball::Start() {
  BaseStart();
  canPass = false;
  model = object()->FindChild("model");
  StartRoutine(CT_Move());
  StartRoutine(CT_Fall());
  if (puzzleCharaManager) puzzleCharaManager->AddBallList(this);
}

// Nothing within one cell means free. A character blocks the way, a block decides by its own
// canPass, and other objects block. isCheck affects the log alone.
bool block_ball::CanPass(Vec3 origin, Vec3 direction, bool isCheck) {
  if (!eng::Physics::Raycast(origin, direction, 1.0f, hit)) return true;
  if (isCheck) {
    eng::Log::Info("<color=blue>" + object()->name() + "</color>の移動先に <color=red>" +
                   hit.object->name() + "</color> があった！");
  }
  if (hit.object->GetComponent<puzzleCharaBase>()) return false;
  const blockBase* block = hit.object->GetComponent<blockBase>();
  return block && block->canPass;
}

void block_ball::Action_Move(Vec3 direction, const std::string& moveName) {
  if (isFall) return;
  const Vec3 position = object()->position();
  const bool a = CanPass(position, direction, true);
  const bool b = CanPass(position + eng::kUp, direction, false);
  // Also undoes the speed gained in an earlier fall. With the rate of 1.5 the ball rolls at 9
  // units a second.
  moveSpeed = 6;
  if (a) {
    moveToPos += direction;
  } else if (b && moveName == "run") {
    // When the level way is blocked but the cell above it is free, a "run" push lifts the ball a
    // step: direction (1,0,0) moves the target by (1,1,0).
    moveToPos += direction + eng::kUp;
  }
  eng::Log::Info("ballisRotate");
  coreManager::PlusRecordCount(
      ballType == nuts ? coreManager::gimmickCount_donguri : coreManager::gimmickCount_ball, 1);
}

void block_ball::ReloadCheckFall() {
  GetOnBlockName();
  ApplyRestingRules();
  checkFallCount = 10;
}

void block_ball::BaseReset() {
  object()->SetPosition(firstPos);
  // The target is reset with the position, or Move would roll the ball back to its old target.
  moveToPos = firstPos;
  isDead = false;
}

void block_ball::Base_NearChara_Start() {
  eng::Log::Info("推せるで");
}

void block_ball::Move() {
  const Vec3 position = object()->position();
  const float dt = eng::Time::deltaTime();
  if (glm::distance(position, moveToPos) > 0.005f) {
    object()->SetPosition(
        gimmickParts::MoveTowards(position, moveToPos, moveSpeed * moveSpeedRate * dt));
    if (model) {  // spin about the world axes
      // Uses the movement of the previous frame, since pos_delta is updated below. Travel along x
      // spins about z and travel along z about x.
      const Vec3 spin{pos_delta.z * dt * 3000.0f, 0, pos_delta.x * dt * -3000.0f};
      model->SetRotation(eng::EulerToQuat(spin) * model->rotation());
    }
    pos_delta = object()->position() - position;
    // A fall starts at 4 and gains 100 a second, so after 0.1 s moveSpeed is about 14.
    if (isFall) moveSpeed += 100.0f * dt;
    isMoveToing = true;
    return;
  }
  // Must run before isFall is cleared, because Arrive uses it to choose the landing effect. Arrive
  // may also move the target, and the last line then snaps the ball to the new one.
  if (isMoveToing) Arrive();
  isMoveToing = false;
  isFall = false;
  object()->SetPosition(moveToPos);
}

void block_ball::Arrive() {
  GetOnBlockName();
  ApplyRestingRules();
  checkFallCount = 10;
  // Read again because a swallowed nut now sits 999 lower; the old reading would open the pot a
  // second time.
  GetOnBlockName();
  if (isFall && onBlockName != "chara") {
    gimmickEffect::Restart(object()->FindChild("effect/fallStep"));
  }
  ApplyRestingRules();
}

void block_ball::GetOnBlockName() {
  blockBase::ReadBlockBelow(object()->position(), hit, onBlockName, onBlockObject);
}

void block_ball::ApplyRestingRules() {
  if (!onBlockObject) return;
  if (ballType == nuts && onBlockName == "flowerPot") {
    if (auto* pot = onBlockObject->GetComponent<block_flowerPot>()) pot->OpenFlower();
    // Swallowed: out of sight and out of every ray until the reset.
    isDead = true;
    isMoveToing = false;
    // Target and position drop together, since Move still places the ball at moveToPos after
    // Arrive returns.
    moveToPos -= kSwallowDrop;
    object()->SetPosition(object()->position() - kSwallowDrop);
    return;
  }
  if (onBlockName != "chara") return;
  // The ball comes to rest in the cell of the character it pressed.
  moveToPos = onBlockObject->position();
  if (auto* chara = onBlockObject->GetComponent<puzzleCharaBase>()) {
    chara->PlayAnimation_Public("press", false);
  }
}

void block_ball::CheckFall() {
  if (isMoveToing || isDead) return;
  const Vec3 position = object()->position();
  if (!CanPass(position, kDown, false)) return;
  int k = 0;
  // Counts the free cells below: if the rays from offsets 0 and 1 pass and the one from 2 is
  // blocked, k is 2 and the ball drops two cells. Eight is the deepest drop; at nine k returns to
  // 0 and the target stays.
  while (CanPass(position - Vec3(0, static_cast<float>(k), 0), kDown, false)) {
    ++k;
    if (k > 8) {
      k = 0;
      break;
    }
  }
  moveSpeed = 4;
  moveToPos.y -= static_cast<float>(k);
  isFall = true;
}

eng::Routine block_ball::CT_Move() {
  // Must precede the first Move, or the ball would head for the default target at the origin.
  moveToPos = firstPos = object()->position();
  for (;;) {
    if (!isDead) Move();
    co_await eng::NextFrame();
  }
}

eng::Routine block_ball::CT_Fall() {
  for (;;) {
    if (checkFallCount > 0) {
      CheckFall();
      checkFallCount -= 1;
    }
    co_await eng::NextFrame();
  }
}

void block_ball::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  Vec3 position = object()->position();
  io.Rule(position);
  io.Rule(isMoveToing);
  io.Rule(isFall);
  io.Rule(isDead);
  io.Rule(moveToPos);
  io.Rule(onBlockName);
  io.RuleRef(onBlockObject);
  io.Look(moveSpeed);
  io.Look(pos_delta);
  io.Look(checkFallCount);
  io.LookPose(model);
  if (io.loading()) object()->SetPosition(position);
}
