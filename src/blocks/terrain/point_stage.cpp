/*
 * Builds both the point's name and its template path from one table of theme names.
 */
#include "blocks/terrain/point_stage.h"

// The names become part of template paths, so renaming one needs a matching template. A missing
// entry would be a null pointer.
const char* const point_stage::kTypeNames[kTypeCount] = {
    "purpleDream",  "greenForest", "skyblueHighland", "orangePolie",
    "indigoJungle", "cobaltBeach", "bronzeMine",      "blackGalaxy"};

void point_stage::Start() {
  Active_CheckConnection();
  pointName = (stageType >= 0 && stageType < kTypeCount)
                  ? std::string("stage_") + kTypeNames[stageType]
                  : std::string("stage");
}

void point_stage::Fix() {
  const std::string path = BlockPath(stageType);
  if (!path.empty()) CreateBlock(path);
}

std::string point_stage::BlockPath(int stageType) {
  if (stageType < 0 || stageType >= kTypeCount) return "";
  // Theme 1 gives "block/stage/block_stage_greenForest".
  return std::string("block/stage/block_stage_") + kTypeNames[stageType];
}
