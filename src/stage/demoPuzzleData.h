// The stage preview maps compiled into the program: a coarse 9 x 11 x 9 voxel
// picture of every stage, generated at build time from the stage files by
// `kolu-stage preview-map`, and the text form the tool writes.
#pragma once

#include <array>
#include <string>

class demoPuzzleData {
 public:
  static constexpr int kSlotCount = 9 * 11 * 9;
  using Map = std::array<int, kSlotCount>;

  // One compiled map, as the generated table lists it.
  struct Entry {
    int stageID;  // -1 ends the table
    const int* slots;
  };

  // The compiled map of a stage. Stages 74 and 75 share the map of stage 73;
  // an id without a compiled map answers 891 zeros (a preview of nothing).
  static Map GetDemoStageMapData(int stageID);
  static bool HasDemoStageMap(int stageID);
  // "getInt = new int[]{" + the ids in slot order separated by "," + "};"
  static std::string MapCode(const Map& map);
  // The compiled map of a stage as a code line; empty when there is none.
  static std::string GetDemoStageMapCode(int stageID);
};
