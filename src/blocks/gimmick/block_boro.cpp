/*
 * Breaks a floor in two stages: the first step on it tilts the parts and sets a lasting flag, and
 * the next turn start removes the floor if that flag is set. The flag outlives the ride, so
 * stepping off does not cancel the break. BaseReset clears both stages and brings the floor back.
 */
#include "blocks/gimmick/block_boro.h"

#include "blocks/gimmick/gimmickEffect.h"
#include "core/coreManager.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/platform/random.h"
#include "puzzle/turnSnapshot.h"

namespace {
void SetActive(eng::Object* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void block_boro::Start() {
  BaseStart();
  SE_break = object()->FindChild("SE_break");
  SE_destroy = object()->FindChild("SE_destroy");
  boroParts = object()->FindChild("boroParts");
  effect_break = object()->FindChild("effect_break");
  StartRoutine(CT_CheckOnChara());
}

eng::Routine block_boro::CT_CheckOnChara() {
  for (;;) {
    // The base flag follows the rider, while the block's own flag of the same name stays set.
    // Together they let the shake happen once until the reset.
    if (blockBase::isOnChara && !isOnChara) {
      if (boroParts) {
        for (eng::Object* part : boroParts->children()) {
          const eng::Vec3 tilt{eng::Random::Range(-20.0f, 20.0f), eng::Random::Range(-20.0f, 20.0f),
                               eng::Random::Range(-20.0f, 20.0f)};
          part->SetRotation(eng::EulerToQuat(tilt) * part->rotation());
        }
      }
      gimmickEffect::Restart(SE_break);
      isOnChara = true;
    }
    co_await eng::NextFrame();
  }
}

void block_boro::Base_TurnStart() {
  // isBreak keeps later turns from repeating the effects and the count.
  if (!isOnChara || isBreak) return;
  Break();
  isBreak = true;
}

void block_boro::Break() {
  // Without its collider the block no longer stops the rays that look for ground, which makes the
  // hole.
  if (auto* collider = GetComponent<eng::BoxCollider>()) collider->SetEnabled(false);
  SetActive(effect_break, true);
  SetActive(boroParts, false);
  gimmickEffect::Restart(SE_destroy);
  coreManager::PlusRecordCount(coreManager::gimmickCount_boro, 1);
}

void block_boro::BaseReset() {
  isOnChara = false;
  isBreak = false;
  if (auto* collider = GetComponent<eng::BoxCollider>()) collider->SetEnabled(true);
  SetActive(effect_break, false);
  SetActive(boroParts, true);
  if (boroParts) {
    // The unrotated quaternion, w first, removes the random tilts, whatever they were.
    for (eng::Object* part : boroParts->children()) part->SetLocalRotation({1, 0, 0, 0});
  }
}

void block_boro::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  io.Rule(isOnChara);
  io.Rule(isBreak);
  io.RuleEnabled(GetComponent<eng::BoxCollider>());
  io.LookPose(effect_break);
  io.LookPose(boroParts);
  int parts = boroParts ? boroParts->childCount() : 0;
  io.Look(parts);
  // When loading, `parts` now holds the saved count. A different count would put the pose reads
  // below out of step, so the load fails here.
  if (io.loading() && parts != (boroParts ? boroParts->childCount() : 0)) {
    io.Fail(object()->name() + " has another number of parts");
    return;
  }
  for (int i = 0; i < parts; ++i) io.LookPose(boroParts->GetChild(i));
}
