/*
 * Builds a stage preview by placing ready-made pieces from pools of child objects. ReloadDemoStage
 * hides the pooled pieces, resets the use counts, then goes through the stage's map slot by slot
 * and takes a piece for each id it knows. Take positions and shows the piece, after which the
 * caller adjusts its material, height or rotation.
 */
#include "stage/demoStageManager.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/render/meshRenderer.h"
#include "stage/demoBlock.h"

namespace {

std::vector<eng::Object*> Pool(eng::Object* area, const char* group) {
  // A missing area or group gives an empty pool, for which Take returns null, so that kind of
  // piece is left out of the preview.
  eng::Object* g = area ? area->FindChild(group) : nullptr;
  return g ? g->children() : std::vector<eng::Object*>{};
}

void HideAll(const std::vector<eng::Object*>& pool) {
  for (eng::Object* o : pool) o->SetActive(false);
}

}  // namespace

void demoStageManager::Start() {
  if (eng::Object* camera = object()->FindChild("demoCameraOrigin/demoCamera")) {
    demoCameraAniCon = camera->GetComponent<eng::Animator>();
  }
  FindAssets();
}

void demoStageManager::FindAssets() {
  if (!demoBlockArea) demoBlockArea = object()->FindChild("demoBlockArea");
  demoBlockAsset_stage = Pool(demoBlockArea, "stage");
  demoBlockAsset_coneTree = Pool(demoBlockArea, "coneTree");
  demoBlockAsset_poleTree = Pool(demoBlockArea, "poleTree");
  demoBlockAsset_bridge = Pool(demoBlockArea, "bridge");
}

void demoStageManager::ReloadDemoStage(int stageID, int worldID) {
  if (!started()) FindAssets();  // called before the first frame
  if (demoCameraAniCon) demoCameraAniCon->Play("demoCamera_zoomFirst", 0, 0);
  // The counts return to zero together with the hiding below, so each preview hands out its pools
  // from the first piece again.
  demoBlockAssetUseCount_stage = demoBlockAssetUseCount_coneTree = 0;
  demoBlockAssetUseCount_poleTree = demoBlockAssetUseCount_rock = 0;
  demoBlockAssetUseCount_bridge = demoBlockAssetUseCount_fence = 0;
  for (const auto* pool : {&demoBlockAsset_stage, &demoBlockAsset_coneTree,
                           &demoBlockAsset_poleTree, &demoBlockAsset_bridge}) {
    HideAll(*pool);
  }
  demoBlockSlotID = demoPuzzleData::GetDemoStageMapData(stageID);
  for (int s = 0; s < demoPuzzleData::kSlotCount; ++s) {
    const int v = demoBlockSlotID[s];
    if (v == 500) {
      Take(demoBlockAsset_coneTree, demoBlockAssetUseCount_coneTree, s);
    } else if (v == 10000) {
      eng::Object* ground = Take(demoBlockAsset_stage, demoBlockAssetUseCount_stage, s);
      auto* r = ground ? ground->GetComponentInChildren<eng::MeshRenderer>(true) : nullptr;
      // A world without a material in the list leaves the piece with the one it already has, which
      // may come from an earlier preview.
      if (r && worldID >= 0 && worldID < static_cast<int>(stageMaterial.size())) {
        r->materials[0] = stageMaterial[worldID];
      }
    } else if (v >= 510 && v <= 519) {
      eng::Object* pole = Take(demoBlockAsset_poleTree, demoBlockAssetUseCount_poleTree, s);
      if (eng::Object* scale = pole ? pole->FindChild("scaleObject") : nullptr) {
        // The id carries the height: 513 stretches the pole to 3, while 510 flattens it to 0.
        scale->SetLocalScale({1, static_cast<float>(v - 510), 1});
      }
    } else if (v == 520 || v == 521) {
      if (eng::Object* bridge = Take(demoBlockAsset_bridge, demoBlockAssetUseCount_bridge, s)) {
        bridge->SetLocalEulerAngles({0, (v - 520) * 90.0f, 0});
      }
    }
  }
}

eng::Object* demoStageManager::Take(std::vector<eng::Object*>& pool, int& useCount, int slotID) {
  if (pool.empty()) return nullptr;
  // The count stops at the last index, so a pool of 3 hands out 0, 1, 2, 2 and so on: once it runs
  // out, the last piece is moved to the newest slot instead of reading past the end.
  eng::Object* o = pool[std::min<size_t>(useCount, pool.size() - 1)];
  if (useCount < static_cast<int>(pool.size()) - 1) ++useCount;
  // Subtracting 4 centres the 9 wide grid on the origin, turning 0 to 8 into -4 to 4, while height
  // counts up from 0. The position is set before the piece is shown because demoBlock's rise takes
  // its delay from the height.
  o->SetLocalPosition({static_cast<float>(ValueChange_slotID_to_demoBlockX(slotID) - 4),
                       static_cast<float>(ValueChange_slotID_to_demoBlockY(slotID)),
                       static_cast<float>(ValueChange_slotID_to_demoBlockZ(slotID) - 4)});
  o->SetActive(true);
  if (auto* block = o->GetComponent<demoBlock>()) block->SetActive(true);
  return o;
}
