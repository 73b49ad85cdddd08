/*
 * Draws a column of water whose look is derived from one number, waterLevelPoint. Start, a reset,
 * a load and each frame of a level change set that number and then call ReloadWaterLevel, which
 * places body, surface, decoration and plate. CT_ChangeWaterLevel moves the level over time and
 * carries a character standing on the plate. CT_CheckInWater runs beside it from Start on and
 * compares characters in this cell with the current level.
 */
#include "blocks/gimmick/block_water.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "blocks/gimmick/block_waterFloat.h"
#include "blocks/gimmick/gimmickEffect.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/resources/resources.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/turnSnapshot.h"

namespace {

// Columns at the field's edge are drawn a little inwards and narrower.
constexpr float kEdge = 3.5f, kInset = 0.055f, kEdgeScale = 0.9f;
// Far enough down to be out of sight; the decoration is hidden by moving it, not by switching it
// off.
constexpr float kHiddenDrop = 999999.0f;

void SetActive(eng::Object* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void block_water::Start() {
  BaseStart();
  canPass = true;
  waterModel = object()->FindChild("model");
  waterLevelObject = object()->FindChild("model/waterLevel");
  waterTopObject = object()->FindChild("model/waterTop");
  effectTop = object()->FindChild("model/effectTop");
  effect_waterSplash = object()->FindChild("model/effectTop/effect_waterSplash");
  if (waterTopObject) {
    // Whole quarter turns vary the surface but keep it aligned with the grid.
    const float turn = 90.0f * static_cast<float>(eng::Random::Range(0, 4));
    waterTopObject->SetRotation(eng::EulerToQuat({0, turn, 0}) * waterTopObject->rotation());
  }

  // Kept for BaseReset, which returns to this level after any number of changes.
  waterLevelPointFirst = waterLevelPoint;
  if (puzzleManager) puzzleManager->waterLevel = static_cast<int>(waterLevelPoint);

  const eng::Vec3 p = object()->position();
  eng::Vec3 scale{1, 1, 1};
  eng::Vec3 inset{0, 0, 0};
  // Each if governs both assignments, which are joined by a comma. A column at x = 4 is shifted by
  // -0.055 and narrowed to 0.9 along x; a corner column gets this on both axes.
  if (p.x > kEdge) inset.x = -kInset, scale.x = kEdgeScale;
  if (p.x < -kEdge) inset.x = kInset, scale.x = kEdgeScale;
  if (p.z > kEdge) inset.z = -kInset, scale.z = kEdgeScale;
  if (p.z < -kEdge) inset.z = kInset, scale.z = kEdgeScale;
  object()->SetLocalScale(scale);
  // Only the model is shifted; the block's own position stays the cell centre that the plate and
  // the character test use.
  if (waterModel) waterModel->Translate(inset);

  if (inWaterObjectType == point_water::InWaterObjectType::kumanomi_orange) {
    inWaterObject = eng::Resources::Instantiate(kKumanomiPath, object());
    if (inWaterObject) {
      inWaterObject->SetRotation(eng::EulerToQuat({0, eng::Random::Range(0.0f, 360.0f), 0}));
    }
  }

  ReloadWaterLevel();
  StartRoutine(CT_CheckInWater());
}

void block_water::SetFloatObject(eng::Object* _floatObject) {
  floatObject = _floatObject;
  floatObjectScript = floatObject ? floatObject->GetComponent<block_waterFloat>() : nullptr;
}

// For bottom 0 and level 2 the body is scaled to 2.9 and the surface lies at 1.9. For bottom 1 and
// level 0 the height would be -0.1, so body and surface are hidden.
void block_water::ReloadWaterLevel() {
  const float L = waterLevelPoint;
  const float B = waterBottomPoint;
  const eng::Vec3 p = object()->position();
  if (waterLevelObject) waterLevelObject->SetLocalScale({1, L - B + waterLevelSize, 1});
  if (waterTopObject && waterModel) {
    const eng::Vec3 m = waterModel->position();
    waterTopObject->SetPosition({m.x, L - 0.1f, m.z});
  }
  if (effectTop) effectTop->SetPosition({p.x, L - 0.1f, p.z});
  if (inWaterObject) {
    const float surface = L - 0.1f;
    // Halfway between the block's position and the surface: 0 and 1.9 give 0.95.
    inWaterObject->SetPosition(p.y < surface ? eng::Vec3{p.x, (p.y + surface) * 0.5f, p.z}
                                             : p - eng::Vec3{0, kHiddenDrop, 0});
  }
  const bool shown = !(L < B - waterLevelSize);
  SetActive(waterLevelObject, shown);
  SetActive(waterTopObject, shown);
  // The plate follows the level but stops just under the bottom: with bottom 1 and level 0 it
  // rests at 0.05.
  if (floatObject) floatObject->SetPosition({p.x, L > B - 1 ? L : B - 0.95f, p.z});
}

void block_water::ChangeWaterLevel(int nextWaterLevel) {
  // The handle is kept so that TurnState can stop the change on a load.
  if (!isRunning_ChangeWaterLevel) change_ = StartRoutine(CT_ChangeWaterLevel(nextWaterLevel));
}

void block_water::SetShadowMove(bool is) {
  if (floatObjectScript) floatObjectScript->SetActiveIsShadowMove(is);
}

eng::Routine block_water::CT_ChangeWaterLevel(int nextWaterLevel) {
  if (isRunning_ChangeWaterLevel) co_return;
  isRunning_ChangeWaterLevel = true;
  const float from = waterLevelPoint;
  const float to = static_cast<float>(nextWaterLevel);
  SetShadowMove(true);
  onChara = nullptr;
  const eng::Vec3 p = object()->position();
  if (floatObject && puzzleCharaManager) {
    // The plate lies at the old level and its rider one above, so the search has to run before the
    // level moves.
    const eng::Vec3 ridePos{p.x, from + 1, p.z};
    for (puzzleCharaBase* chara : puzzleCharaManager->useChara) {
      if (chara && glm::distance(chara->object()->position(), ridePos) < 0.1f) onChara = chara;
    }
  }
  if (onChara) {
    eng::Log::Info(onChara->object()->name());
    onChara->Action_Freese();
    // The rider's target takes the whole difference now, while the body is carried frame by frame
    // below.
    onChara->Action_ConstMove({0, to - from, 0});
    // A falling level asks for no extra wait (the value is then below zero).
    if (puzzleManager) puzzleManager->SetCondition_WaitTime((to - from) * 0.25f + 0.2f);
  }
  for (;;) {
    // Snaps to the exact target for the last 0.1. A change to the present level ends here on the
    // first pass, without waiting a frame.
    if (std::abs(to - waterLevelPoint) < 0.1f) {
      waterLevelPoint = to;
      if (onChara) onChara->Action_FreeseClear();
      ReloadWaterLevel();
      SetShadowMove(false);
      isRunning_ChangeWaterLevel = false;
      co_return;
    }
    const float step = waterLevelMoveSpeed * eng::Time::deltaTime();
    waterLevelPoint += std::clamp(to - waterLevelPoint, -step, step);
    ReloadWaterLevel();
    // Follows ReloadWaterLevel, which has just moved the plate, so the rider does not lag a frame
    // behind.
    if (onChara && floatObject) onChara->object()->SetPosition(floatObject->position() + eng::kUp);
    co_await eng::NextFrame();
  }
}

eng::Routine block_water::CT_CheckInWater() {
  for (;;) {
    const eng::Vec3 p = object()->position();
    if (puzzleCharaManager) {
      for (puzzleCharaBase* chara : puzzleCharaManager->useChara) {
        if (!chara) continue;
        const eng::Vec3 c = chara->object()->position();
        if (std::abs(c.x - p.x) >= 0.5f || std::abs(c.z - p.z) >= 0.5f) continue;
        // With the block at 0 and level 1, heights from 0 up to but not including 1.8 count as in
        // water. A rider on the plate stands at 2 and stays dry.
        const bool inWater = p.y <= c.y && c.y < waterLevelPoint + 0.8f;
        // Only a change passes, so the splash does not restart on each frame spent in the water.
        if (inWater == chara->isWater) continue;
        chara->AddState(puzzleCharaBase::water, inWater);
        gimmickEffect::Restart(effect_waterSplash);
      }
    }
    co_await eng::NextFrame();
  }
}

void block_water::BaseReset() {
  // Sets the level directly, without the gradual travel of a level change.
  waterLevelPoint = waterLevelPointFirst;
  ReloadWaterLevel();
}

void block_water::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  if (isRunning_ChangeWaterLevel) io.Busy("the water level is changing");
  io.Rule(waterLevelPoint);
  if (!io.loading()) return;
  // A change left running would pull the loaded level on towards its old target. Stopping it skips
  // its own ending, so the flag, the rider and the shadow are reset here.
  if (change_) {
    StopRoutine(change_);
    change_ = {};
    isRunning_ChangeWaterLevel = false;
    onChara = nullptr;
    SetShadowMove(false);
  }
  ReloadWaterLevel();
}
