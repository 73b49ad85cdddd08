// Water column: fills its grid column from its own height up to the stage's
// water level, marks characters standing in it as in water, and carries a
// floating plate (with a character on it) when the level changes.
#pragma once

#include "blocks/gimmick/blockBase.h"
#include "blocks/gimmick/point_water.h"

class block_waterFloat;
class puzzleCharaBase;

class block_water : public blockBase {
 public:
  static constexpr const char* kKumanomiPath = "block/gimmick/w05_block_waterSub_kumanomi";
  static constexpr float waterLevelSize = 0.9f;
  static constexpr float waterLevelMoveSpeed = 4.0f;

  float waterBottomPoint = 0;
  float waterTopPoint = 0;  // copied from the point, never read
  float waterLevelPoint = 0;
  float waterLevelPointFirst = 0;
  eng::Object* waterLevelObject = nullptr;
  eng::Object* waterTopObject = nullptr;
  eng::Object* inWaterObject = nullptr;
  eng::Object* floatObject = nullptr;
  block_waterFloat* floatObjectScript = nullptr;
  eng::Object* effectTop = nullptr;
  eng::Object* effect_waterSplash = nullptr;
  point_water::InWaterObjectType inWaterObjectType = point_water::InWaterObjectType::none;
  eng::Object* waterModel = nullptr;
  bool isRunning_ChangeWaterLevel = false;
  puzzleCharaBase* onChara = nullptr;

  void Start() override;
  void BaseReset() override;
  void TurnState(turnStateIo& io) override;

  // Starts a level change; dropped while one of this block is running.
  void ChangeWaterLevel(int nextWaterLevel);
  void SetFloatObject(eng::Object* _floatObject);
  // Puts the water body, surface, decoration and plate at the current level.
  void ReloadWaterLevel();

  eng::Routine CT_ChangeWaterLevel(int nextWaterLevel);
  eng::Routine CT_CheckInWater();

 private:
  eng::RoutineHandle change_;
  void SetShadowMove(bool is);
};
