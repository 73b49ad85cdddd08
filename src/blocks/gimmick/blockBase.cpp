/*
 * Polls for characters and for the colour switch once a frame and turns the results into hook
 * calls for the derived blocks. BaseStart takes the settings from the placement point and starts a
 * routine for each check the point enables. A check compares its finding with a flag kept from the
 * frame before: a change calls a Start or End hook, and a finding that lasts calls Stay. TurnState
 * carries the same flags through a snapshot, so after a load the checks compare against the
 * restored state.
 */
#include "blocks/gimmick/blockBase.h"

#include <glm/geometric.hpp>

#include "engine/audio/audioSource.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/turnSnapshot.h"
#include "stage/pointBase.h"

void blockBase::BaseStart() {
  if (pointOwner) blockName = pointOwner->pointName;
  // The managers are looked up before the return below, so a block without a point still has them
  // for its own Start code.
  puzzleManager = eng::Scene::FindComponentOn<::puzzleManager>("puzzleManager");
  puzzleCharaManager = eng::Scene::FindComponentOn<::puzzleCharaManager>("puzzleCharaManager");
  if (!pointOwner) return;  // a block placed without a point has no checks
  isCheckTurnEnd = pointOwner->isActive_CheckTurnEnd;
  isCheckTurnStart = pointOwner->isActive_CheckTurnStart;
  if (pointOwner->isActive_CheckRideOnChara) {
    StartRoutine(CT_Get_OnChara());
  } else {
    base_rideOnChara = nullptr;
  }
  if (pointOwner->isActive_CheckIsOnSwitchGimmick) StartRoutine(CT_CheckSwitchGimmick());
  if (pointOwner->isActive_CheckNearChara) StartRoutine(CT_CheckNearChara());
}

// Passes a handle turn on to the hook when the point has the handle check enabled and the colour
// matches; otherwise the turn is ignored.
void blockBase::HandleGimmick_Rotate(bool _isPlus, puzzleManager::colorType _color) {
  if (!pointOwner || !pointOwner->isActive_CheckIsRotateHandleGimmick) return;
  if (_color != pointOwner->checkIsRotateHandleGimmickColor) return;
  Base_HandleGimmick_Rotate(_isPlus);
}

// Measures from a point offset from the block to each character in use; the radius itself still
// counts as on. With several characters in range the last in the list becomes the rider, and Start
// runs once for the whole stay, not once per character. In the frame of arrival Start and Stay
// both run.
void blockBase::Get_OnChara() {
  const eng::Vec3 p = object()->position() + base_onCharaPosition;
  bool matched = false;
  if (puzzleCharaManager) {
    for (puzzleCharaBase* chara : puzzleCharaManager->useChara) {
      if (!chara || glm::distance(p, chara->object()->position()) > checkRideOnCharaRadius)
        continue;
      matched = true;
      // Set before the Start hook, which may need to know who stepped on.
      base_rideOnChara = chara->object();
      if (!isOnChara) {
        isOnChara = true;
        Base_OnChara_Start();
      }
    }
  }
  if (!matched) {
    if (isOnChara) {
      isOnChara = false;
      // Cleared before the End hook, so that hook cannot learn from this field who left.
      base_rideOnChara = nullptr;
      Base_OnChara_End();
    }
    return;
  }
  if (isOnChara) Base_OnChara_Stay();
}

// Without a manager the switch counts as off. Turning on calls Start, Change and Stay in one pass;
// turning off calls End and Change. The flag is updated after Start, End and Change, so those
// hooks still see the old value of isOnGimmick.
void blockBase::CheckSwitchGimmick() {
  const bool on = puzzleManager &&
                  puzzleManager->Get_IsOnSwitchGimmick(pointOwner->checkIsOnSwitchGimmickColor);
  if (on) {
    if (!isOnGimmick) {
      Base_SwitchGimmick_Start();
      Base_SwitchGimmick_Change();
    }
    isOnGimmick = true;
    Base_SwitchGimmick_Stay();
    return;
  }
  if (isOnGimmick) {
    Base_SwitchGimmick_End();
    Base_SwitchGimmick_Change();
  }
  isOnGimmick = false;
}

// Works like the ride check, but the limit is exclusive: a character exactly at `distance` is not
// near, and a distance of 0 matches nobody.
void blockBase::CheckNearChara(const eng::Vec3& origin, float distance) {
  const eng::Vec3 o = object()->position() + origin;
  bool matched = false;
  if (puzzleCharaManager) {
    for (puzzleCharaBase* chara : puzzleCharaManager->useChara) {
      if (!chara || !(glm::distance(o, chara->object()->position()) < distance)) continue;
      matched = true;
      base_nearChara = chara->object();
      if (!isNearChara) {
        isNearChara = true;
        Base_NearChara_Start();
      }
    }
  }
  if (!matched) {
    if (isNearChara) {
      isNearChara = false;
      base_nearChara = nullptr;
      Base_NearChara_End();
    }
    return;
  }
  if (isNearChara) Base_NearChara_Stay();
}

void blockBase::TurnState(turnStateIo& io) {
  // One word for most blocks of a field; a character is named only while it
  // is on or next to the block (the checks clear it when it leaves).
  int flags = (canPass ? 1 : 0) | (isOnChara ? 2 : 0) | (isOnGimmick ? 4 : 0) |
              (isNearChara ? 8 : 0) | (base_rideOnChara ? 16 : 0) | (base_nearChara ? 32 : 0);
  // A passable block with a rider and nothing else gives 1 + 2 + 16 = 19. The bits are unpacked
  // again below, which restores the fields when loading. Bits 16 and 32 tell whether a character
  // reference follows, so they must be handled before it.
  io.Rule(flags);
  canPass = flags & 1;
  isOnChara = flags & 2;
  isOnGimmick = flags & 4;
  isNearChara = flags & 8;
  if (flags & 16) {
    io.RuleRef(base_rideOnChara);
  } else {
    base_rideOnChara = nullptr;
  }
  if (flags & 32) {
    io.RuleRef(base_nearChara);
  } else {
    base_nearChara = nullptr;
  }
}

void blockBase::Base_PlayAllAudioSourceInChild(eng::Object* SEset) {
  if (!SEset) return;
  for (eng::Object* child : SEset->children()) {
    if (auto* source = child->GetComponent<eng::AudioSource>()) source->Play();
  }
}

eng::Routine blockBase::CT_Get_OnChara() {
  // Read once, so later changes to the point's ride settings do not reach a running check. The
  // point must exist, which BaseStart ensures before starting the routine.
  base_onCharaPosition = pointOwner->checkRideOnCharaPosition;
  checkRideOnCharaRadius = pointOwner->checkRideOnCharaRadius;
  while (true) {
    Get_OnChara();
    co_await eng::NextFrame();
  }
}

eng::Routine blockBase::CT_CheckSwitchGimmick() {
  while (true) {
    CheckSwitchGimmick();
    co_await eng::NextFrame();
  }
}

eng::Routine blockBase::CT_CheckNearChara() {
  // The near settings are copied once, on the first pass; the block keeps them.
  const float distance = pointOwner->checkNearCharaDistance;
  const eng::Vec3 origin = pointOwner->checkNearChara_originPosition;
  while (true) {
    CheckNearChara(origin, distance);
    co_await eng::NextFrame();
  }
}

void blockBase::ReadBlockBelow(const eng::Vec3& position, eng::RaycastHit& hit,
                               std::string& onBlockName, eng::Object*& onBlockObject) {
  // Preset so that a miss, or a hit on something that is neither block nor character, reports
  // "null" and no object.
  onBlockName = "null";
  onBlockObject = nullptr;
  if (!eng::Physics::Raycast(position, {0, -1, 0}, 1.0f, hit)) return;
  if (auto* block = hit.object->GetComponent<blockBase>()) {
    onBlockName = block->blockName;
    onBlockObject = hit.object;
  } else if (hit.object->GetComponent<puzzleCharaBase>()) {
    onBlockName = "chara";
    onBlockObject = hit.object;
  }
}
