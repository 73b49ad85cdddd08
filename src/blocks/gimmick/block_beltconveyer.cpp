/*
 * Carries a standing character along a belt line in a single move. The ride check of the base
 * class supplies the rider, CT_Carry waits until that character is still, and RunLength probes the
 * cells ahead to find how far the move goes. The ride hooks add only animation and sound. At the
 * start the block also picks a connecting or a corner piece for both ends from the names of its
 * neighbours.
 */
#include "blocks/gimmick/block_beltconveyer.h"

#include "blocks/gimmick/gimmickEffect.h"
#include "core/coreManager.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/turnSnapshot.h"
#include "stage/pointBase.h"

void block_beltconveyer::Start() {
  SE_action = object()->FindChild("SE_action");
  canPass = false;
  BaseStart();
  for (int i = 0; i < 2; ++i) {
    parts[i] = object()->FindChild("parts_" + std::to_string(i));
    if (eng::Object* corner = parts[i] ? parts[i]->FindChild("corner") : nullptr) {
      // Hidden first, so that ChooseEndPieces shows a corner just at an end without a matching
      // neighbour.
      corner->SetActive(false);
    }
  }
  ChooseEndPieces();
  StartRoutine(CT_Carry());
}

void block_beltconveyer::ChooseEndPieces() {
  if (!pointOwner) return;
  const pointBase& p = *pointOwner;
  // Downstream end (1) looks along the travel, upstream end (0) against it.
  const std::string* names[2] = {&p.pointName_back, &p.pointName_forward};
  // The names start out set for forward, so that case changes nothing. For right the upstream name
  // is the left neighbour and the downstream name the right one; if the right one equals this
  // point's name, parts_1 shows "connect".
  switch (directionVec) {
    case right:
      names[0] = &p.pointName_left, names[1] = &p.pointName_right;
      break;
    case left:
      names[0] = &p.pointName_right, names[1] = &p.pointName_left;
      break;
    case forward:
      break;
    case back:
      names[0] = &p.pointName_forward, names[1] = &p.pointName_back;
      break;
  }
  for (int i = 0; i < 2; ++i) {
    connectZ = *names[i] == p.pointName;
    if (!parts[i]) continue;
    if (eng::Object* piece = parts[i]->FindChild(connectZ ? "connect" : "corner")) {
      piece->SetActive(true);
    }
  }
}

void block_beltconveyer::Base_OnChara_Start() {
  if (aniCon) aniCon->Play("rotate", 0, 0);
  gimmickEffect::Restart(SE_action);
}

void block_beltconveyer::Base_OnChara_End() {
  if (aniCon) aniCon->Play("speedDown", 0, 0);
}

// Runs every frame a character stands still on the belt, also when the way is
// blocked (the counter then rises once a frame).
eng::Routine block_beltconveyer::CT_Carry() {
  while (true) {
    auto* chara =
        isOnChara && base_rideOnChara ? base_rideOnChara->GetComponent<puzzleCharaBase>() : nullptr;
    // A character still moving is left alone, so a carry in progress is not extended by the next
    // frame.
    if (chara && !chara->isMoveToing) {
      const eng::Vec3 d = Vector(directionVec);
      const int n = RunLength(base_rideOnChara->position(), d);
      chara->Action_Move(d * static_cast<float>(n), "null", 6);
      coreManager::PlusRecordCount(coreManager::gimmickCount_beltconveyor, 1);
    }
    co_await eng::NextFrame();
  }
}

// Steps cell by cell, looking ahead first and then down. From the first of three belts in a row
// with open floor after them, cells 0 to 2 pass and cell 3 has no belt below, so the result is 3.
// A wall in cell 2 is met from cell 1 and gives 1.
int block_beltconveyer::RunLength(const eng::Vec3& p, const eng::Vec3& d) {
  for (int i = 0;; ++i) {
    const eng::Vec3 at = p + d * static_cast<float>(i);
    ray = {at, d};
    if (eng::Physics::Raycast(ray.origin, ray.direction, 1, hit)) {
      eng::Log::Info("hitNameis = " + hit.object->name());
      return i;
    }
    downRay = {at, {0, -1, 0}};
    if (!eng::Physics::Raycast(downRay.origin, downRay.direction, 1, hit)) return i;
    auto* below = hit.object->GetComponent<blockBase>();
    // The kind name alone decides whether the line goes on; the directionVec of the other belt is
    // not read.
    if (!below || below->blockName != blockName) return i;
    // Ends the otherwise unbounded loop: the limit first trips at i = 31, which is then the length
    // returned.
    if (i > kMaxRun) {
      eng::Log::Error("ベルトコンベア移動量計算中にエラー発生");
      return i;
    }
  }
}

eng::Vec3 block_beltconveyer::Vector(direction d) {
  switch (d) {
    case right:
      return {1, 0, 0};
    case left:
      return {-1, 0, 0};
    case back:
      return {0, 0, -1};
    case forward:
      break;
  }
  // Serves forward, and also any value outside the enum.
  return {0, 0, 1};
}

void block_beltconveyer::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  io.LookAnimator(aniCon);
}
