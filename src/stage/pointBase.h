// Base of every placement point of a stage layout: the marker that creates one
// block, carries the block's check settings and knows its six neighbours.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/physics.h"
#include "puzzle/puzzleManager.h"

class blockBase;

class pointBase : public eng::Component {
 public:
  // A ray of the neighbour lookup.
  struct Ray {
    eng::Vec3 origin{0, 0, 0};
    eng::Vec3 direction{0, 0, 1};
  };

  std::string _name, _function;  // designer's labels
  std::string pointName;         // kind name the block takes as blockName

  bool isActive_CheckConnection = false;
  bool isActive_CheckTurnEnd = false;
  bool isActive_CheckTurnStart = false;
  bool isActive_CheckRideOnChara = false;
  eng::Vec3 checkRideOnCharaPosition{0, 0, 0};
  float checkRideOnCharaRadius = 0;
  eng::Vec3 ocp{0, 1, 0};
  bool isActive_CheckIsOnSwitchGimmick = false;
  puzzleManager::colorType checkIsOnSwitchGimmickColor = puzzleManager::green;
  bool isActive_CheckIsRotateHandleGimmick = false;
  puzzleManager::colorType checkIsRotateHandleGimmickColor = puzzleManager::green;
  bool isActive_CheckNearChara = false;
  eng::Vec3 checkNearChara_originPosition{0, 0, 0};
  float checkNearCharaDistance = 0;
  bool isActive_CheckEventTrigger = false;

  std::string pointName_right = "null", pointName_left = "null", pointName_up = "null",
              pointName_down = "null", pointName_forward = "null", pointName_back = "null";
  pointBase* pointBase_right = nullptr;
  pointBase* pointBase_left = nullptr;
  pointBase* pointBase_up = nullptr;
  pointBase* pointBase_down = nullptr;
  pointBase* pointBase_forward = nullptr;
  pointBase* pointBase_back = nullptr;
  bool isConnect_right = false, isConnect_left = false, isConnect_up = false,
       isConnect_down = false, isConnect_forward = false, isConnect_back = false;

  eng::Object* block = nullptr;
  ::blockBase* blockBase = nullptr;
  bool isBlockBaseBakeShadowByStageBlock = false;
  Ray ray;
  eng::RaycastHit hit;
  float rayDistance = 1.0f;
  std::string MEMO;

  // Creates the block from its template at this point, under "blockManager".
  void CreateBlock(const std::string& blockPath_atResource);
  // Each point class creates its block here.
  virtual void Fix() {}
  void GetAroundData();
  void DeleteEditOnly();
  void SetIsBakeShadow(bool _is) { isBlockBaseBakeShadowByStageBlock = _is; }

  void Active_CheckConnection() { isActive_CheckConnection = true; }
  void Active_CheckTurnEnd() { isActive_CheckTurnEnd = true; }
  void Active_CheckTurnStart() { isActive_CheckTurnStart = true; }
  void Active_CheckRideOnChara(const eng::Vec3& onCharaPosition, float radius);
  void Active_CheckSwitchGimmick(puzzleManager::colorType _color);
  void Active_CheckHandleGimmick(puzzleManager::colorType _color);
  void Active_CheckNearChara(float _distance, const eng::Vec3& _originPosition);
  void Active_EventTrigger() { isActive_CheckEventTrigger = true; }
};
