/*
 * Moves a plate one cell for each handle turn and carries whoever stands on it. OneCell sets the
 * target at once, as moveToHigh in cells and moveToPos in world space, and CT_Plate brings the
 * plate there over the following frames. CT_Detect looks for the rider afresh each frame, and the
 * other two act on what it found. OneCell freezes the rider, and CT_Plate releases it once the
 * plate is at rest.
 */
#include "blocks/gimmick/block_manualElevator.h"

#include "blocks/gimmick/gimmickParts.h"
#include "core/coreManager.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/turnSnapshot.h"

void block_manualElevator::Start() {
  BaseStart();
  plate = object()->FindChild("plate");
  collider = object()->FindChild("collider");
  poleArea = object()->FindChild("poleArea");
  pole = object()->FindChild("poleArea/pole");
  // Must come before CT_Plate starts: until BaseReset sets moveToPos it is the world origin, and
  // the plate would be drawn there.
  BaseReset();
  StartRoutine(CT_Detect());
  StartRoutine(CT_Plate());
  BuildPole();
  if (puzzleManager) {
    const eng::Color c = puzzleManager->Get_GimmickColor(gimmickColor, puzzleManager::normal);
    gimmickParts::PaintSlot(object()->FindChild("dai"), 0, c);
    gimmickParts::PaintSlot(object()->FindChild("plate/plate"), 1, c);
  }
}

void block_manualElevator::BaseReset() {
  moveToHigh = firstHighLift;
  moveToPos = object()->position() + eng::Vec3(0, static_cast<float>(firstHighLift), 0);
  if (plate) plate->SetPosition(moveToPos);
  // One more than the lift, so the scale is 1 at lift 0 and 3 at lift 2, and does not shrink to
  // nothing at the bottom.
  if (collider) collider->SetLocalScale({1, static_cast<float>(moveToHigh + 1), 1});
}

void block_manualElevator::BuildPole() {
  if (!pole || !poleArea) return;
  // Each call adds highLength new segments, which is why Start builds the pole once and BaseReset
  // leaves it alone.
  for (int i = 1; i <= highLength; ++i) {
    eng::Object* segment = eng::Instantiate(*pole, poleArea);
    segment->SetLocalScale({1, 1, 1});
    segment->SetPosition(object()->position() + eng::Vec3(0, static_cast<float>(i), 0));
    segment->SetRotation(eng::LookRotation(object()->forward()));
  }
  if (eng::Object* top = object()->FindChild("poleTop")) {
    top->SetLocalPosition({0, static_cast<float>(highLength), 0});
  }
}

eng::Routine block_manualElevator::CT_Detect() {
  while (true) {
    rideOnChara = nullptr;
    rideOnCharaScript = nullptr;
    if (plate && puzzleCharaManager) {
      const eng::Vec3 onPlate = plate->position() + eng::kUp;
      for (puzzleCharaBase* chara : puzzleCharaManager->useChara) {
        // The rider must be within 0.1 of the point one unit above the plate, so a character still
        // stepping on or off is not carried. The first match wins.
        if (chara && glm::distance(chara->object()->position(), onPlate) <= 0.1f) {
          rideOnChara = chara->object();
          rideOnCharaScript = chara;
          break;
        }
      }
    }
    co_await eng::NextFrame();
  }
}

// Reacts to every handle turn of its colour, whether or not anyone stands
// next to a handle.
void block_manualElevator::Base_HandleGimmick_Rotate(bool _isPlus) {
  // A turn past either end is dropped before it is counted: with highLength 2, a plus turn at
  // moveToHigh 2 does nothing.
  if (_isPlus ? moveToHigh >= highLength : moveToHigh <= 0) return;
  OneCell(_isPlus ? 1 : -1);
  coreManager::PlusRecordCount(coreManager::gimmickCount_manualElevator, 1);
}

void block_manualElevator::OneCell(int d) {
  // This is the target and not the plate's present height, so turns add up while the plate moves:
  // two quick plus turns from 0 give 2.
  moveToHigh += d;
  if (collider) collider->SetLocalScale({1, static_cast<float>(moveToHigh + 1), 1});
  if (rideOnCharaScript) {
    rideOnCharaScript->Action_Move({0, static_cast<float>(d), 0}, "manualElevator", 6);
    rideOnCharaScript->Action_Freese();
  }
  moveToPos = object()->position() + eng::Vec3(0, static_cast<float>(moveToHigh), 0);
}

eng::Routine block_manualElevator::CT_Plate() {
  while (true) {
    if (plate && glm::distance(plate->position(), moveToPos) > 0.001f) {
      plate->SetPosition(gimmickParts::MoveTowards(plate->position(), moveToPos,
                                                   elevatorMoveSpeed * eng::Time::deltaTime()));
      // Keeps the rider exactly one unit above the plate, so that CT_Detect finds it again next
      // frame. At 60 frames per second the plate moves 0.2 a frame, more than the 0.1 allowed
      // there.
      if (rideOnChara) rideOnChara->SetPosition(plate->position() + eng::kUp);
      // Half a turn of the pole for each cell of height.
      if (poleArea) poleArea->SetLocalEulerAngles({0, plate->localPosition().y * 180, 0});
    } else if (rideOnCharaScript) {
      rideOnCharaScript->Action_FreeseClear();
    }
    co_await eng::NextFrame();
  }
}

void block_manualElevator::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  io.Rule(moveToHigh);
  io.Rule(moveToPos);
  io.RuleRef(rideOnChara);
  io.RulePose(plate);
  io.RulePose(collider);
  io.LookPose(poleArea);
  if (io.loading()) {
    // The snapshot holds only the rider object, so the script pointer is derived from it again to
    // keep the two matched.
    rideOnCharaScript = rideOnChara ? rideOnChara->GetComponent<puzzleCharaBase>() : nullptr;
  }
}
