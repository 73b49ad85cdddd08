/*
 * Looks up a stage's preview map in the generated table and returns it as an array or as a line of
 * code text. Each lookup goes through Slots, where null means no map.
 */
#include "stage/demoPuzzleData.h"

#include "engine/core/log.h"

// Defined by the generated table (tools/cmake/demoMaps.cmake). The tool that
// generates it links without it, so the reference is weak.
extern "C" __attribute__((weak)) const demoPuzzleData::Entry* kolu_demo_maps();

namespace {

const int* Slots(int stageID) {
  if (stageID == 74 || stageID == 75) stageID = 73;
  // A weak function that was not linked in has a null address, so this test must come before the
  // call.
  if (!kolu_demo_maps) return nullptr;
  for (const demoPuzzleData::Entry* e = kolu_demo_maps(); e->stageID >= 0; ++e) {
    if (e->stageID == stageID) return e->slots;
  }
  return nullptr;
}

}  // namespace

demoPuzzleData::Map demoPuzzleData::GetDemoStageMapData(int stageID) {
  eng::Log::Info("read = " + std::to_string(stageID));
  Map map{};
  if (const int* slots = Slots(stageID)) std::copy(slots, slots + kSlotCount, map.begin());
  return map;
}

bool demoPuzzleData::HasDemoStageMap(int stageID) {
  return Slots(stageID) != nullptr;
}

std::string demoPuzzleData::MapCode(const Map& map) {
  std::string code = "getInt = new int[]{";
  for (int s = 0; s < kSlotCount; ++s) {
    if (s) code += ',';
    code += std::to_string(map[s]);
  }
  return code + "};";
}

std::string demoPuzzleData::GetDemoStageMapCode(int stageID) {
  // Asks Slots directly, because GetDemoStageMapData would return zeros for a missing map and hide
  // the difference.
  const int* slots = Slots(stageID);
  if (!slots) return "";
  Map map;
  std::copy(slots, slots + kSlotCount, map.begin());
  return MapCode(map);
}
