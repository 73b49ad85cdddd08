/*
 * Eases an orbit rig toward goals instead of placing it outright. The mode setters and close-ups
 * write a goal position, a dolly offset and two speeds, and the routines launched in Start read
 * them frame by frame. Travel moves the rig's own object, shake and automatic yaw act on axieY,
 * and zoom moves the dolly, so they can run together. Close-ups remember the mode they interrupt
 * and go back through its setter, which also restores the normal speeds.
 */
#include "ui/puzzle/puzzleCamera.h"

#include <algorithm>
#include <cmath>

#include "blocks/gimmick/blockBase.h"
#include "core/coreManager.h"
#include "core/utility.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "stage/blockManager.h"

namespace {

const eng::Vec3 kOriginCentre{0, 2, 0};
const eng::Vec3 kFarDolly{0, -1.3f, -33};

// Mean position of every character; false while any is missing.
bool MeanCharaPosition(const puzzleCharaManager* m, eng::Vec3& out) {
  // The empty check also keeps the division below from dividing by zero.
  if (!m || m->useChara.empty()) return false;
  eng::Vec3 sum{0, 0, 0};
  for (const puzzleCharaBase* c : m->useChara) {
    if (!c) return false;
    sum += c->object()->position();
  }
  out = sum / static_cast<float>(m->useChara.size());
  return true;
}

}  // namespace

void puzzleCamera::Start() {
  axieY = object()->FindChild("axieY");
  axieX = object()->FindChild("axieY/axieX");
  puzzleCameraObject = object()->FindChild("axieY/axieX/puzzleCameraObject");
  eng::Object* cameraObject = object()->FindChild("axieY/axieX/puzzleCameraObject/puzzleCamera");
  camera = cameraObject ? cameraObject->GetComponent<eng::Camera>() : nullptr;
  magnitudePoint = axieY;
  // Must come after the camera lookup, since FitScreen leaves before setting the view or the zoom
  // factor when there is no camera.
  FitScreen();
  if (eng::Object* o = eng::Scene::Find("puzzleCharaManager")) {
    puzzleCharaManager = o->GetComponent<::puzzleCharaManager>();
  }
  puzzleCameraAniCon = GetComponent<eng::Animator>();
  StartRoutine(CT_MoveOrigin());
  StartRoutine(CT_Zoom());
  StartRoutine(CT_AutoRotateY());
  StartRoutine(CT_FollowChara());
  StartRoutine(CT_Shake());
  StartRoutine(CT_FitStage());
  isAutoRotateY = false;
  Camera_Origin();
  BackGroundSetting();
}

void puzzleCamera::Update() {
  if (eng::Screen::width() != fittedWidth_ || eng::Screen::height() != fittedHeight_) FitScreen();
}

void puzzleCamera::FitScreen() {
  // The size is stored before the camera check, so a rig without a camera doesn't refit on every
  // Update.
  fittedWidth_ = eng::Screen::width();
  fittedHeight_ = eng::Screen::height();
  if (!camera) return;
  camera->fieldOfView = 40 - 10 * coreManager::GetAspectRate();
  const float aspect = static_cast<float>(fittedWidth_) / static_cast<float>(fittedHeight_);
  zoomFitScale = FitScale(gardenRadius_, camera->fieldOfView, aspect);
}

// The distance at which the padded radius just fills half the view is radius * 1.12 / tan(half
// angle), divided by the far dolly's 33. Radius 10 at 30 degrees on a wide screen needs 11.2 /
// 0.268 = 41.8, a factor of 1.27; at aspect 0.5 the half width is 0.134 and the factor 2.53.
// Radius 0 gives 1.
float puzzleCamera::FitScale(float radius, float fieldOfView, float aspect) {
  constexpr float kMargin = 1.12f;
  const float halfV = std::tan(fieldOfView * 0.5f * 3.14159265f / 180.0f);
  const float half = std::min(halfV, halfV * aspect);  // the narrower way of the screen
  const float needed = radius * kMargin / half;
  return std::max(1.0f, needed / -kFarDolly.z);
}

void puzzleCamera::Camera_Origin() {
  cameraMode = origin_freeRotate;
  zoomPos = kFarDolly;
  originMoveToPos = kOriginCentre;
  moveSpeed = 1;
  zoomSpeed = 1;
  isAutoRotateY = false;
}

void puzzleCamera::Camera_AllCharaZoom() {
  cameraMode = allCharaZoom_freeRotate;
  zoomPos = kFarDolly;
  moveSpeed = 1;
  zoomSpeed = 1;
  isAutoRotateY = false;
}

void puzzleCamera::Camera_AllCharaZoomY() {
  Camera_AllCharaZoom();
  // Set after the shared setter, which writes its own mode.
  cameraMode = allCharaZoomY_freeRotate;
}

// Sets only the distance and mode; CT_FollowChara supplies the target and the orbit centre on its
// next pass.
void puzzleCamera::Camera_CharaZoom() {
  cameraMode = charaZoom_freeRotate;
  zoomPos = {0, -1, -15};
  isAutoRotateY = false;
}

void puzzleCamera::Camera_Origin_autoRotate() {
  cameraMode = origin_autoRotate;
  zoomPos = kFarDolly;
  originMoveToPos = kOriginCentre;
  // Taken once on entry: CT_FollowChara doesn't refresh the target in this mode.
  target = puzzleCharaManager ? puzzleCharaManager->operatingChara : nullptr;
  isAutoRotateY = true;
}

void puzzleCamera::CameraShakeWaitTime(float _magnitude, float _waitTime) {
  // A request made while another delayed shake is waiting is dropped, not queued.
  if (isCameraShakeWaitTime_running) return;
  StartRoutine(CT_ShakeWaitTime(_magnitude, _waitTime));
}

void puzzleCamera::PlayCamera_FreezeOneTime(float time) {
  StartRoutine(CT_FreezeOneTime(time));
}

void puzzleCamera::PlayCamera_ClearZoom(puzzleCharaBase* _chara) {
  isAutoRotateY = false;
  if (puzzleCameraAniCon) puzzleCameraAniCon->Play("puzzleCameraManager_clear", 0, 0);
  // Read before the mode is overwritten; otherwise ReturnToMode would receive clearZoom and fall
  // back to the origin view.
  const mode remembered = cameraMode;
  target = _chara;
  zoomPos = {0, -0.2f, -17};
  cameraMode = clearZoom;
  moveSpeed = 6;
  zoomSpeed = 3;
  // Aimed once, because CT_FollowChara ignores clearZoom; with a null character the previous
  // centre stays.
  if (_chara) originMoveToPos = _chara->object()->position();
  StartRoutine(CT_ClearZoom(remembered));
}

void puzzleCamera::PlayCamera_Reset() {
  if (puzzleCameraAniCon) puzzleCameraAniCon->Play("puzzleCameraManager_reset", 0, 0);
}

void puzzleCamera::PlayCamera_ExitStage() {
  cameraMode = exitStage;
  if (puzzleCameraAniCon) puzzleCameraAniCon->Play("puzzleCameraManager_close", 0, 0);
}

void puzzleCamera::BackGroundSetting() {
  // Any debug id other than -1 replaces the world id; an id outside the colour list leaves the
  // clear colour as it is.
  const int id = debugBackGroundID != -1 ? debugBackGroundID : coreManager::worldID();
  if (camera && id >= 0 && id < static_cast<int>(backGroundColor.size())) {
    camera->clearColor = backGroundColor[id];
  }
}

// Going through the setters brings the speeds raised by a close-up back to 1, which restoring
// cameraMode alone would not do.
void puzzleCamera::ReturnToMode(mode _mode) {
  if (_mode == allCharaZoomY_freeRotate) {
    Camera_AllCharaZoomY();
  } else if (_mode == allCharaZoom_freeRotate) {
    Camera_AllCharaZoom();
  } else {
    Camera_Origin();
  }
}

// Covers a share of the remaining gap each frame, so the rig slows as it arrives: at moveSpeed 1
// and a 0.02 s frame it closes 2% of the gap.
eng::Routine puzzleCamera::CT_MoveOrigin() {
  for (;;) {
    const eng::Vec3 p = object()->position();
    object()->SetPosition(p + (originMoveToPos - p) * moveSpeed * eng::Time::deltaTime());
    co_await eng::NextFrame();
  }
}

eng::Routine puzzleCamera::CT_FitStage() {
  // The layout places its blocks in the first moments of the scene.
  co_await eng::Wait(0.5f);
  auto* blocks = eng::Scene::FindComponentOn<blockManager>("blockManager");
  if (!blocks) co_return;
  float radius = 0;
  for (const blockBase* b : blocks->stageBlockBase) {
    if (!b || !eng::IsAlive(b->object())) continue;
    const eng::Vec3 p = b->object()->position();
    // Horizontal distance from the world's vertical axis, height ignored: a block at x 3, z 4
    // reaches 5 + 0.7 = 5.7.
    radius = std::max(radius, std::sqrt(p.x * p.x + p.z * p.z) + 0.7f);
  }
  // Until this point the radius is 0 and the zoom factor 1; with no live blocks it stays so.
  gardenRadius_ = radius;
  FitScreen();
}

eng::Routine puzzleCamera::CT_Zoom() {
  // Entering exitStage ends this loop for good, as only Start launches it.
  while (cameraMode != exitStage) {
    if (puzzleCameraObject) {
      const eng::Vec3 p = puzzleCameraObject->localPosition();
      // The factor scales the whole offset, not just its depth, so the dolly keeps its direction
      // from the pivot.
      const eng::Vec3 to = zoomPos * zoomFitScale;
      puzzleCameraObject->SetLocalPosition(p + (to - p) * zoomSpeed * eng::Time::deltaTime());
    }
    co_await eng::NextFrame();
  }
}

eng::Routine puzzleCamera::CT_AutoRotateY() {
  for (;;) {
    if (isAutoRotateY && target && axieY) {
      autoRotateTargetAngleY =
          utility::GetAngleY_From2Point(target->object()->position(), eng::Vec3(0, 0, 0));
      // Wraps the difference to take the short way round: from 10 to 350 degrees, 340 + 540 = 880
      // leaves 160, minus 180 gives -20.
      float diff = std::fmod(autoRotateTargetAngleY - autoRotateAngleY + 540.0f, 360.0f) - 180.0f;
      // Full speed beyond 20 degrees, then slower in proportion to what is left.
      autoRotateSpeed = std::min(std::fabs(diff), 20.0f) * autoRotateSpeedRate;
      const float stepDeg = autoRotateSpeed * eng::Time::deltaTime();
      // The last step is the exact difference, so the yaw can't swing past its target.
      autoRotateAngleY += std::fabs(diff) <= stepDeg ? diff : (diff > 0 ? stepDeg : -stepDeg);
      axieY->SetEulerAngles({0, autoRotateAngleY, 0});
    }
    co_await eng::NextFrame();
  }
}

// Rewrites the orbit centre each frame in the three character modes only. In the others the centre
// keeps what a setter or close-up wrote, which is what lets a close-up hold its aim.
eng::Routine puzzleCamera::CT_FollowChara() {
  for (;;) {
    eng::Vec3 mean;
    if (cameraMode == charaZoom_freeRotate && puzzleCharaManager &&
        puzzleCharaManager->operatingChara) {
      target = puzzleCharaManager->operatingChara;
      originMoveToPos = target->object()->position();
    } else if (cameraMode == allCharaZoom_freeRotate &&
               MeanCharaPosition(puzzleCharaManager, mean)) {
      originMoveToPos = mean;
    } else if (cameraMode == allCharaZoomY_freeRotate &&
               MeanCharaPosition(puzzleCharaManager, mean)) {
      // Stays on the garden's axis and follows height only: a mean height of 3 gives a centre at
      // 0, 2, 0.
      originMoveToPos = {0, mean.y - 1, 0};
    }
    co_await eng::NextFrame();
  }
}

eng::Routine puzzleCamera::CT_Shake() {
  for (;;) {
    if (magnitudePoint) {
      const float r1 = eng::Random::value(), r2 = eng::Random::value(), r3 = eng::Random::value();
      magnitudeVec = magnitude *
                     ((r1 - 0.5f) * magnitudePoint->right() +
                      (r2 - 0.5f) * magnitudePoint->forward() + (r3 - 0.5f) * magnitudePoint->up());
      // An offset from the parent, not added to the last one, so the point returns to its place
      // when magnitude reaches 0.
      magnitudePoint->SetLocalPosition(magnitudeVec);
    }
    // Fades by a tenth per frame; a shake of 1 drops under 0.01 and is cut to 0 after 44 frames.
    magnitude *= 0.9f;
    if (magnitude < 0.01f) magnitude = 0;
    co_await eng::NextFrame();
  }
}

eng::Routine puzzleCamera::CT_ShakeWaitTime(float _magnitude, float _waitTime) {
  isCameraShakeWaitTime_running = true;
  co_await eng::Wait(_waitTime);
  magnitude = _magnitude;
  isCameraShakeWaitTime_running = false;
}

eng::Routine puzzleCamera::CT_FreezeOneTime(float time) {
  // A second freeze during the first is ignored; otherwise it would remember the close-up's own
  // goals as the ones to restore.
  if (isRunning_freezeOneTime) co_return;
  isRunning_freezeOneTime = true;
  const mode remembered = cameraMode;
  if (puzzleCameraAniCon) puzzleCameraAniCon->Play("puzzleCameraManager_miss", 0, 0);
  const eng::Vec3 rememberedZoom = zoomPos, rememberedOrigin = originMoveToPos;
  // Leaving the character modes stops CT_FollowChara from overwriting the close-up's centre.
  cameraMode = freeze;
  if (puzzleCharaManager) {
    for (puzzleCharaBase* c : puzzleCharaManager->useChara) {
      // With several dead characters the last in the list wins; with none the earlier target is
      // kept.
      if (c && c->isDead) target = c;
    }
  }
  zoomPos = {0, -0.2f, -25};
  moveSpeed = 29;
  zoomSpeed = 26;
  if (target) originMoveToPos = target->object()->position();
  co_await eng::Wait(time * 0.5f);
  // The way back starts at half time with the fast speeds still on: for a time of 1, half a second
  // in and half a second out. ReturnToMode slows the rig only afterwards.
  zoomPos = rememberedZoom;
  originMoveToPos = rememberedOrigin;
  co_await eng::Wait(time * 0.5f);
  ReturnToMode(remembered);
  isRunning_freezeOneTime = false;
}

eng::Routine puzzleCamera::CT_ClearZoom(mode rememberedMode) {
  co_await eng::Wait(2.0f);
  ReturnToMode(rememberedMode);
}
