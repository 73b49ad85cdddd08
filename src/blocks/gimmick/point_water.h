// Placement point of a water column: its design, bottom, top and start level,
// the decoration swimming in it and an optional floating plate.
#pragma once

#include "stage/pointBase.h"

class point_water : public pointBase {
 public:
  // Scoped: the three enumerations share the member name `none`.
  enum class DesignType { w05_cobaltGreenOcean = 0, w02_rainyLake = 1, none = 2 };
  enum class InWaterObjectType { none = 0, kumanomi_orange = 1 };
  enum class FloatObjectType { none = 0, floatWood = 1 };
  static constexpr const char* kFloatPath = "block/gimmick/block_waterFloat_woodPlate";

  DesignType designType = DesignType::w05_cobaltGreenOcean;
  InWaterObjectType inWaterObjectType = InWaterObjectType::none;
  int waterBottomPoint = 0;
  int waterTopPoint = 0;
  int waterLevelPoint = 0;
  FloatObjectType floatObject = FloatObjectType::none;

  void Start() override;
  void Fix() override;
  // Template of a design, "" for one without a template.
  static const char* BlockPath(DesignType designType);
};
