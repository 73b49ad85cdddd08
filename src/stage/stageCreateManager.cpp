/*
 * Instantiates the current stage's layout template under this object and has the layout's
 * pointManager build the blocks. A routine then waits for that manager's isFix flag before the
 * columns are probed, because the rays can only hit what is already in place. A missing layout or
 * pointManager is logged and ends the start, so neither the build nor the routine runs.
 */
#include "stage/stageCreateManager.h"

#include <cmath>

#include "core/coreManager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "stage/pointManager.h"
#include "stage/puzzleData.h"
#include "stage/stageFile.h"

void stageCreateManager::Start_FromPuzzleManager() {
  for (eng::Object* child : object()->children()) child->SetActive(false);

  int stageID = coreManager::stageID();
  if (debugStageID != -1) {
    stageID = debugStageID;
    coreManager::ChangeStageID_direct(stageID);
  }
  createStageID = stageID;

  const std::string code = PuzzleCodeFor(stageID);
  eng::Object* layout = eng::Resources::Instantiate(stageFile::TemplatePath(code), object());
  if (!layout) {
    eng::Log::Error("stage " + std::to_string(stageID) + ": no layout for puzzle code '" + code +
                    "'");
    return;
  }
  layout->SetPosition({0, 0, 0});
  eng::Object* points = layout->FindChild("pointManager");
  activePointManager = points ? points->GetComponent<pointManager>() : nullptr;
  if (!activePointManager) {
    eng::Log::Error("layout '" + code + "' has no \"pointManager\" child");
    return;
  }
  activePointManager->StartBlockCreate();
  StartRoutine(CT_WaitFix());
}

std::string stageCreateManager::PuzzleCodeFor(int stageID) {
  if (!layoutOverride.empty()) return layoutOverride;
  return puzzleData::GetPuzzleInfo(stageID, puzzleData::getPuzzleCode);
}

eng::Routine stageCreateManager::CT_WaitFix() {
  eng::Object* watched = activePointManager->object();
  co_await eng::WaitUntil(
      [this, watched] { return eng::IsAlive(watched) && activePointManager->isFix; });
  CreateInvisibleCollider();
}

void stageCreateManager::CreateInvisibleCollider() {
  eng::Object* area = eng::Object::Create("invisibleColliderArea");
  area->SetPosition({0, 0, 0});
  const eng::Vec3 size = createStageID == 39 ? eng::Vec3{9, 9, 40} : eng::Vec3{9, 9, 9};
  // Half extents in whole cells with a margin of 2: size 9 gives 6.5, cut to 6, so the loop runs
  // from -6 to 5; size 40 gives -22 to 21.
  const int halfX = static_cast<int>(std::trunc(size.x * 0.5f + 2));
  const int halfZ = static_cast<int>(std::trunc(size.z * 0.5f + 2));
  eng::RaycastHit hit;
  for (int i = -halfX; i < halfX; ++i) {
    for (int j = -halfZ; j < halfZ; ++j) {
      const eng::Vec3 origin{static_cast<float>(i), -2.0f, static_cast<float>(j)};
      // The ray starts at y -2 and, for height 9, is 11 long, so it ends at y 9. Any hit means the
      // column is occupied and gets no collider.
      if (eng::Physics::Raycast(origin, eng::kUp, size.y + 2, hit)) continue;
      if (eng::Object* collider = eng::Resources::Instantiate(_invisibleCollider, area)) {
        collider->SetPosition({origin.x, -1.0f, origin.z});
      }
    }
  }
}
