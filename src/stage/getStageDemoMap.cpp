/*
 * Turns stage layouts into grids of preview ids, and each grid into one line of text. Start fills
 * the code list if it is empty and launches CT_GetMap, which takes one layout at a time:
 * instantiate it, switch off its point manager, wait a frame, collect the points, build and store
 * the map, destroy the layout. The wait must come before BuildMap, because DemoBlockID chooses the
 * id from pointName. Results stay in the public fields, and isDone is set last, once isSaved is
 * known.
 */
#include "stage/getStageDemoMap.h"

#include <algorithm>
#include <cmath>

#include "blocks/terrain/point_poleTree.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "stage/CSVWrite.h"
#include "stage/demoStageManager.h"
#include "stage/pointBase.h"
#include "stage/pointManager.h"
#include "stage/puzzleData.h"
#include "stage/stageFile.h"

namespace {

// Chooses the id by the axis a unit forward vector lies on. The 0.99 limit allows about 8 degrees
// off the axis, so rounding in a rotation does not lose the fence.
int FenceID(const eng::Vec3& f) {
  constexpr float kAligned = 0.99f;
  if (f.z > kAligned) return 610;
  if (f.x > kAligned) return 611;
  if (f.z < -kAligned) return 612;
  if (f.x < -kAligned) return 613;
  return -1;  // a diagonal fence has no preview piece
}

}  // namespace

void getStageDemoMap::Start() {
  if (puzzleCodes.empty()) {
    for (int id = stageID_getStart; id <= stageID_getEnd; ++id) {
      puzzleCodes.push_back(puzzleData::GetPuzzleInfo(id, puzzleData::getPuzzleCode));
    }
  }
  // Sized before the scan, so a skipped layout keeps its empty line and line i still belongs to
  // puzzleCodes[i].
  logData.assign(puzzleCodes.size(), "");
  StartRoutine(CT_GetMap());
}

eng::Routine getStageDemoMap::CT_GetMap() {
  for (size_t i = 0; i < puzzleCodes.size(); ++i) {
    const std::string& code = puzzleCodes[i];
    eng::Log::Info("▼stageID = " + std::to_string(stageID_getStart + static_cast<int>(i)) + " (" +
                   code + ")");
    const std::string path = stageFile::TemplatePath(code);
    eng::Object* layout =
        eng::Resources::Exists(path) ? eng::Resources::Instantiate(path, object()) : nullptr;
    eng::Object* holder = layout ? layout->FindChild("pointManager") : nullptr;
    // A missing template and a layout without the child are recorded alike, but the second was
    // instantiated and must be destroyed here, since the loop skips the clean-up below.
    if (!holder) {
      missingCodes.push_back(code);
      if (layout) eng::Destroy(layout);
      continue;
    }
    target_pointManager = holder->GetComponent<pointManager>();
    if (target_pointManager) target_pointManager->SetEnabled(false);
    // The points name themselves when they start.
    co_await eng::NextFrame();
    point = CollectPoints(*holder);
    demoBlockIDSlot = BuildMap(point);
    stageDemoMapCode = demoPuzzleData::MapCode(demoBlockIDSlot);
    logData[i] = stageDemoMapCode;
    co_await eng::Wait(0.2f);
    eng::Destroy(layout);
    co_await eng::NextFrame();
  }
  // Without a file the lines are only kept in logData.
  isSaved = csvPath.empty() || CSVWrite::LogSave(logData, csvPath, &saveError);
  isDone = true;
}

int getStageDemoMap::DemoBlockID(const pointBase& p) {
  const std::string& name = p.pointName;
  if (name.starts_with("stage_")) return 10000;  // every ground theme
  if (name == "object_coneTree") return 500;
  if (name == "object_poleTree") {
    const auto* pole = dynamic_cast<const point_poleTree*>(&p);
    // The id carries the height: highLength 3 gives 513. The clamp keeps it within 510 to 519,
    // clear of the bridge ids from 520.
    return 510 + std::clamp(pole ? pole->highLength : 0, 0, 9);
  }
  if (name == "object_bridge") return p.object()->forward().z > 0.5f ? 520 : 521;
  if (name == "object_rock") return 600;
  if (name == "object_fence") return FenceID(p.object()->forward());
  if (name == "sub_streetLight") return 300;
  if (name == "sub_grassSpread") return 200;
  if (name == "sub_plate") return 201;
  if (name == "sub_flower") return 202;
  if (name == "sub_grassPole") return 203;
  return -1;
}

std::vector<pointBase*> getStageDemoMap::CollectPoints(const eng::Object& pointManagerObject) {
  std::vector<pointBase*> found;
  for (eng::Object* child : pointManagerObject.children()) {
    if (auto* p = child->GetComponent<pointBase>()) {
      found.push_back(p);
      continue;
    }
    for (eng::Object* grandChild : child->children()) {
      if (auto* p = grandChild->GetComponent<pointBase>()) found.push_back(p);
    }
  }
  return found;
}

demoPuzzleData::Map getStageDemoMap::BuildMap(const std::vector<pointBase*>& points) {
  demoPuzzleData::Map map;
  map.fill(-1);
  for (const pointBase* p : points) {
    // Adding 4 moves x and z from -4..4 to 0..8. A point at (-4, 1, 2) lands in cell (0, 1, 6),
    // which is slot 0 + 81 + 54 = 135.
    const eng::Vec3 v = p->object()->position() + eng::Vec3(4, 0, 4);
    if (v.y > 10 || v.y < 0 || v.z > 8 || v.z < 0 || v.x < 0 || v.x > 8) continue;
    const int slot = demoStageManager::ValueChange_demoBlockXYZ_to_slotID(
        static_cast<int>(std::trunc(v.x)), static_cast<int>(std::trunc(v.y)),
        static_cast<int>(std::trunc(v.z)));
    // The result does not depend on the order of the points: ground at 10000 beats a tree at 500,
    // and a kind that yields -1 changes nothing.
    map[slot] = std::max(map[slot], DemoBlockID(*p));
  }
  return map;
}
