/*
 * Raises and lowers a plate, and the character on it, as the colour switch turns on and off.
 * CT_Detect finds the rider each frame with a ray up from the plate, Go sets the new target and
 * freezes the rider, and MovePlate carries both there and releases the rider on arrival. The two
 * routines share the rider fields, so Go acts on whoever was found last.
 */
#include "blocks/gimmick/block_elevator.h"

#include "blocks/gimmick/gimmickEffect.h"
#include "blocks/gimmick/gimmickParts.h"
#include "core/coreManager.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/turnSnapshot.h"

void block_elevator::Start() {
  BaseStart();
  canPass = false;
  if (puzzleManager) {
    const eng::Color c = puzzleManager->Get_GimmickColor(color, puzzleManager::normal);
    eng::Object* box = object()->FindChild("elevatorBox");
    gimmickParts::PaintSlot(box, 0, c);
    gimmickParts::PaintSlot(box, 2, puzzleManager->Get_GimmickColor(color, puzzleManager::dark));
    gimmickParts::PaintSlot(object()->FindChild("plate/elevatorPlate"), 0, c);
  }
  StartRoutine(CT_Plate());
  StartRoutine(CT_Detect());
}

eng::Routine block_elevator::CT_Plate() {
  plate = object()->FindChild("plate");
  pillar = object()->FindChild("pillar");
  collider = object()->FindChild("collider");
  zeroPos = object()->position();
  upPos = zeroPos + eng::Vec3(0, static_cast<float>(highLength), 0);
  // Called for its setup: the target becomes the base and the collider is switched off. It must
  // follow the child lookups, as Go skips a collider not yet found.
  Go(false);
  isAction = false;
  while (true) {
    MovePlate();
    co_await eng::NextFrame();
  }
}

eng::Routine block_elevator::CT_Detect() {
  while (true) {
    // Forgotten and searched again each pass, so a character that left the plate is not moved with
    // it.
    rideOnChara = nullptr;
    rideOnCharaScript = nullptr;
    if (plate) {
      ray = {plate->position(), eng::kUp};
      if (eng::Physics::Raycast(ray.origin, ray.direction, 1.4f, hit) &&
          hit.object->CompareTag("Player")) {
        rideOnChara = hit.object;
        rideOnCharaScript = hit.object->GetComponent<puzzleCharaBase>();
      }
    }
    co_await eng::NextFrame();
  }
}

void block_elevator::Base_SwitchGimmick_Start() {
  Go(true);
  gimmickEffect::Restart(object()->FindChild("SE_move"));
  isAction = true;
}

void block_elevator::Base_SwitchGimmick_End() {
  Go(false);
  gimmickEffect::Restart(object()->FindChild("SE_move"));
  isAction = false;
}

void block_elevator::Go(bool up) {
  moveToPos = up ? upPos : object()->position();
  if (collider) {
    // For a highLength of 3 the raised collider is 4 high; lowered, it has no height and its box
    // is disabled.
    collider->SetLocalScale({1, up ? static_cast<float>(highLength + 1) : 0.0f, 1});
    if (auto* box = collider->GetComponent<eng::BoxCollider>()) box->SetEnabled(up);
  }
  if (rideOnCharaScript) {
    const float lift = static_cast<float>(up ? highLength : -highLength);
    // The rider's own target shifts by the same height as the plate, for example 3 up or 3 down,
    // while MovePlate places its body.
    rideOnCharaScript->Action_Move({0, lift, 0}, "elevator", 6);
    rideOnCharaScript->Action_Freese();
  }
  if (puzzleManager) {
    // The wait equals the travel time over the full height: 3 cells at a speed of 2 would take 1.5
    // seconds.
    puzzleManager->SetCondition_WaitTime(static_cast<float>(highLength) / elevatorMoveSpeed);
  }
  if (up) coreManager::PlusRecordCount(coreManager::gimmickCount_elevator, 1);
}

void block_elevator::MovePlate() {
  if (!plate) return;
  if (glm::distance(plate->position(), moveToPos) > 0.001f) {
    plate->SetPosition(gimmickParts::MoveTowards(plate->position(), moveToPos,
                                                 elevatorMoveSpeed * eng::Time::deltaTime()));
    if (pillar) {
      // The pillar's scale equals the distance from base to plate, so it grows and shrinks with
      // the plate.
      pillar->SetLocalScale({1, glm::distance(object()->position(), plate->position()), 1});
    }
    // Overrides the rider's position while the plate moves, holding it one unit above.
    if (rideOnChara) rideOnChara->SetPosition(plate->position() + eng::kUp);
  } else if (rideOnCharaScript) {
    // Ends the freeze set in Go. It runs every frame the plate is at rest with a rider, not just
    // on arrival.
    rideOnCharaScript->Action_FreeseClear();
  }
}

void block_elevator::BaseReset() {
  if (auto* box = collider ? collider->GetComponent<eng::BoxCollider>() : nullptr) {
    box->SetEnabled(false);
  }
  if (plate) plate->SetPosition(zeroPos);
  if (pillar) pillar->SetLocalScale({1, 0, 1});
}

void block_elevator::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  io.RuleRef(rideOnChara);
  io.Rule(isAction);
  io.Rule(moveToPos);
  io.RulePose(plate);
  io.LookPose(pillar);
  io.RulePose(collider);
  io.RuleEnabled(collider ? collider->GetComponent<eng::BoxCollider>() : nullptr);
  if (io.loading()) {
    // The script is derived from the restored rider, so the two fields agree before the next
    // CT_Detect pass.
    rideOnCharaScript = rideOnChara ? rideOnChara->GetComponent<puzzleCharaBase>() : nullptr;
  }
}
