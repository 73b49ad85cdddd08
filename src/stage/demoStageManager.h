// Shows a stage's preview map as small 3D blocks: one pool of ready-made
// pieces per kind under "demoBlockArea" (groups "stage", "coneTree",
// "poleTree", "bridge"), each piece moved to the slot it stands for.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "stage/demoPuzzleData.h"

namespace eng {
class Animator;
class Object;
}  // namespace eng

class demoStageManager : public eng::Component {
 public:
  static constexpr int demoMapSizeX = 9;
  static constexpr int demoMapSizeY = 11;
  static constexpr int demoMapSizeZ = 9;

  eng::Animator* demoCameraAniCon = nullptr;  // "demoCameraOrigin/demoCamera"
  // Ground colour per world design; the ground pieces take the viewed world's.
  std::vector<eng::Material> stageMaterial;
  eng::Object* demoBlockArea = nullptr;
  std::vector<eng::Object*> demoBlockAsset_stage, demoBlockAsset_coneTree, demoBlockAsset_poleTree,
      demoBlockAsset_bridge;
  int demoBlockAssetUseCount_stage = 0, demoBlockAssetUseCount_coneTree = 0,
      demoBlockAssetUseCount_poleTree = 0, demoBlockAssetUseCount_rock = 0,
      demoBlockAssetUseCount_bridge = 0, demoBlockAssetUseCount_fence = 0;
  demoPuzzleData::Map demoBlockSlotID{};

  void Start() override;
  void ReloadDemoStage(int stageID, int worldID);

  static int ValueChange_demoBlockXYZ_to_slotID(int x, int y, int z) { return x + 81 * y + 9 * z; }
  static int ValueChange_slotID_to_demoBlockX(int slotID) { return slotID % 9; }
  static int ValueChange_slotID_to_demoBlockY(int slotID) { return slotID / 81; }
  static int ValueChange_slotID_to_demoBlockZ(int slotID) { return (slotID % 81) / 9; }

 private:
  void FindAssets();
  // The next piece of a pool, shown at the slot; the last piece is reused
  // when the map needs more than the pool holds.
  eng::Object* Take(std::vector<eng::Object*>& pool, int& useCount, int slotID);
};
