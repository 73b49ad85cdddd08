// On the layout's "pointManager" child: finds the placement points and runs
// the build timeline that turns them into blocks and characters.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "puzzle/puzzleManager.h"
#include "ui/puzzle/puzzleCamera.h"

class pointBase;

class pointManager : public eng::Component {
 public:
  bool isCreateOnly = false;  // build-only mode: blocks only, points stay
  ::puzzleManager* puzzleManager = nullptr;
  bool isFix = false;
  std::vector<pointBase*> point;
  puzzleManager::EventType eventType = puzzleManager::EventType::none;
  puzzleCamera::mode cameraMode = puzzleCamera::origin_freeRotate;
  float defaultClockRotate = 0;  // degrees

  void Start() override;
  void StartBlockCreate();
  void FindPoint();
  eng::Routine CT_TimeLine();

  void PointBase_GetAroundData();
  void PointBase_SetIsShadowBakeStageBlock();
  void PointBase_GetCharaLength();
  void PointBase_DeleteEditOnly();
  void PointBase_ColliderActiveFalse();
  void PointBase_Fix();
  // Takes the points out of the field and removes this object; the blocks
  // keep reading their point's settings (see the .cpp).
  void RemovePoints();
};
