/*
 * Derives the column's limits from the point in Start, then copies levels and decoration into the
 * water block in Fix and may add a floating plate. Fix relies on Start having set the bottom and
 * top.
 */
#include "blocks/gimmick/point_water.h"

#include "blocks/gimmick/block_water.h"
#include "engine/core/object.h"
#include "engine/resources/resources.h"

void point_water::Start() {
  pointName = "water";
  // The cast drops the fraction: a height of 2.9 gives 2.
  waterBottomPoint = static_cast<int>(object()->position().y);
  // A top below the bottom is replaced by 9: bottom 3 with top 0 gives 9, while bottom 0 with top
  // 0 stays 0.
  if (waterTopPoint < waterBottomPoint) waterTopPoint = 9;
}

void point_water::Fix() {
  const char* path = BlockPath(designType);
  if (!*path) return;
  CreateBlock(path);
  auto* water = block ? block->GetComponent<block_water>() : nullptr;
  if (!water) return;
  water->waterLevelPoint = static_cast<float>(waterLevelPoint);
  water->waterBottomPoint = static_cast<float>(waterBottomPoint);
  water->waterTopPoint = static_cast<float>(waterTopPoint);
  water->inWaterObjectType = inWaterObjectType;
  if (floatObject != FloatObjectType::floatWood) return;
  // Not under "blockManager": every child there must be a block.
  if (eng::Object* plate = eng::Resources::Instantiate(kFloatPath)) {
    const eng::Vec3 p = block->position();
    // The plate takes x and z from the block but its height from the water level.
    plate->SetPosition({p.x, static_cast<float>(waterLevelPoint), p.z});
    water->SetFloatObject(plate);
  }
}

const char* point_water::BlockPath(DesignType designType) {
  switch (designType) {
    case DesignType::w05_cobaltGreenOcean:
      return "block/gimmick/w05_block_water_cobaltGreenOcean";
    case DesignType::w02_rainyLake:
      return "block/gimmick/w02_block_water_rainyLake";
    case DesignType::none:
      break;
  }
  return "";
}
