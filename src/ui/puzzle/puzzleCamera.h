// On "puzzleCameraManager": the orbit rig of the puzzle screen. The mode sets
// what the rig orbits and how far away; events and the controller ask for a
// shake, a freeze close-up, a clear close-up, a reset and an exit move.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {
class Animator;
class Camera;
}  // namespace eng
class puzzleCharaManager;
class puzzleCharaBase;

class puzzleCamera : public eng::Component {
 public:
  enum mode {
    freeze = 0,
    origin_autoRotate = 1,
    origin_freeRotate = 2,
    charaZoom_freeRotate = 3,
    allCharaZoom_freeRotate = 4,
    allCharaZoomY_freeRotate = 5,
    exitStage = 6,
    clearZoom = 7
  };

  ::puzzleCharaManager* puzzleCharaManager = nullptr;
  eng::Animator* puzzleCameraAniCon = nullptr;
  mode cameraMode = origin_freeRotate;
  eng::Object* puzzleCameraObject = nullptr;
  eng::Camera* camera = nullptr;
  puzzleCharaBase* target = nullptr;
  int debugBackGroundID = -1;
  std::vector<eng::Color> backGroundColor;
  eng::Vec3 originMoveToPos{0, 2, 0};
  float moveSpeed = 1;
  eng::Vec3 zoomPos{0, -2, -24};
  float zoomSpeed = 1;
  bool isAutoRotateY = false;
  float autoRotateSpeedRate = 1;
  eng::Object* axieX = nullptr;
  eng::Object* axieY = nullptr;
  float autoRotateTargetAngleY = 0, autoRotateAngleY = 0, autoRotateSpeed = 0;
  bool isRunning_freezeOneTime = false;
  float magnitude = 1;
  eng::Vec3 magnitudeVec{0, 0, 0};
  eng::Object* magnitudePoint = nullptr;
  bool isCameraShakeWaitTime_running = false;
  // Factor on the dolly's distance so that a garden wider than the view at
  // the modes' distances fits with a margin; never below 1. Fitted once the
  // stage has placed its blocks, and again when the screen changes shape.
  float zoomFitScale = 1;

  void Start() override;
  void Update() override;

  void Camera_Origin();
  void Camera_AllCharaZoom();
  void Camera_AllCharaZoomY();
  void Camera_CharaZoom();
  void Camera_Origin_autoRotate();

  void CameraShake(float _magnitude) { magnitude = _magnitude; }
  void CameraShakeWaitTime(float _magnitude, float _waitTime);
  void PlayCamera_FreezeOneTime(float time);
  void PlayCamera_ClearZoom(puzzleCharaBase* _chara);
  void PlayCamera_Reset();
  void PlayCamera_ExitStage();
  void BackGroundSetting();
  // The factor `zoomFitScale` takes for a garden reaching `radius` cells from
  // the orbit's axis, seen with this vertical field of view on this screen.
  static float FitScale(float radius, float fieldOfView, float aspect);

 private:
  // Re-enters a remembered mode through its setter (4 and 5 keep, others origin).
  void ReturnToMode(mode _mode);
  eng::Routine CT_MoveOrigin();
  eng::Routine CT_Zoom();
  eng::Routine CT_FitStage();
  // Field of view from the screen's shape, and the garden fitted to it.
  void FitScreen();
  float gardenRadius_ = 0;
  int fittedWidth_ = 0, fittedHeight_ = 0;
  eng::Routine CT_AutoRotateY();
  eng::Routine CT_FollowChara();
  eng::Routine CT_Shake();
  eng::Routine CT_ShakeWaitTime(float _magnitude, float _waitTime);
  eng::Routine CT_FreezeOneTime(float time);
  eng::Routine CT_ClearZoom(mode rememberedMode);
};
