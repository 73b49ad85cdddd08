// Terrain placement point: one ground cell of a theme.
#pragma once

#include "stage/pointBase.h"

class point_stage : public pointBase {
 public:
  enum type {
    purpleDream = 0,
    greenForest = 1,
    skyblueHighland = 2,
    orangePolie = 3,
    indigoJungle = 4,
    cobaltBeach = 5,
    bronzeMine = 6,
    blackGalaxy = 7,
  };
  static constexpr int kTypeCount = 8;
  // Member names of `type`, in value order.
  static const char* const kTypeNames[kTypeCount];

  int stageType = purpleDream;

  void Start() override;
  void Fix() override;
  // "block/stage/block_stage_" + theme, or "" for a value outside the themes.
  static std::string BlockPath(int stageType);
};
