// The camera rig in a real puzzle scene: drag rotation through the pointer,
// its inertia and the pitch limit, the field of view from the screen shape,
// shakes, and the freeze, clear and exit sequences.
#include "engine/render/camera.h"

#include "controlsTestSupport.h"
#include "engine/render/mesh.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/texture.h"
#include "ui/puzzle/backGroundCamera.h"
#include "ui/puzzle/puzzleCameraRotatePanel.h"

namespace testing_controls {
namespace {

using Mode = puzzleCamera::mode;

// These tests turn, shake and switch the camera rig in a real puzzle scene and read the result
// from its objects. Yaw is read from axieY and pitch from its child axieX. Drag feeds pointer
// events frame by frame and adds up the yaw, while inertia after the release is left to the frames
// the caller runs next. Modes decide whether a drag has any effect, and the timed sequences must
// hand back the mode they found, except for the exit.
class CameraTest : public ControlsTest {
 protected:
  eng::Object* AxieY() { return camera->object()->FindChild("axieY"); }
  eng::Object* AxieX() { return camera->object()->FindChild("axieY/axieX"); }
  puzzleCameraRotatePanel* Panel() {
    return eng::Scene::Find("cameraRotatePanel")->GetComponent<puzzleCameraRotatePanel>();
  }
  // Yaw of the rig's forward direction, in degrees.
  float Yaw() {
    // Forward along +z gives 0 degrees and along +x gives 90.
    const eng::Vec3 f = AxieY()->forward();
    return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
  }
  // Drags across the empty middle of the screen by `step` pixels a frame and
  // answers the yaw turned (unwrapped) until the release.
  float Drag(eng::Vec2 step, int frames) {
    eng::Vec2 p(270, 560);
    float turned = 0, last = Yaw();
    auto track = [&] {
      const float now = Yaw();
      // The remainder takes the short way round: from 179 to -179 the raw difference is -358,
      // which counts as +2. This holds while one frame turns less than 180 degrees.
      turned += std::remainder(now - last, 360.0f);
      last = now;
    };
    Frame({eng::InputEvent::PointerDown(p)});
    track();
    for (int i = 0; i < frames; ++i) {
      p += step;
      Frame({eng::InputEvent::PointerMove(p)});
      track();
    }
    Frame({eng::InputEvent::PointerUp(p)});
    track();
    return turned;
  }
};

TEST_F(CameraTest, AFullWidthDragTurnsAbout200DegreesOnlyInTheFreeModes) {
  ASSERT_TRUE(Open("ctl_corridor"));
  ASSERT_EQ(camera->cameraMode, puzzleCamera::origin_freeRotate);
  // 30 frames of 18 pixels make 540, the full screen width.
  EXPECT_NEAR(Drag({18, 0}, 30), 200, 12);
  // Released: the turn coasts a few frames, a fifth slower each, then stops.
  float before = Yaw(), previous = 0;
  int coasting = 0;
  for (int i = 0; i < 40; ++i) {
    Frame();
    const float turned = std::remainder(Yaw() - before, 360.0f);
    before = Yaw();
    if (turned > 0.001f) {
      ++coasting;
      // Skips the first coasting frame, which has no earlier turn to compare with.
      if (previous > 0) {
        EXPECT_NEAR(turned / previous, 0.8f, 0.02f);
      }
    }
    previous = turned;
  }
  EXPECT_GT(coasting, 5);
  EXPECT_EQ(Panel()->rotateSpeed, 0) << "stops once the speed falls to 0.1";

  for (Mode still : {puzzleCamera::freeze, puzzleCamera::exitStage}) {
    camera->cameraMode = still;
    EXPECT_NEAR(Drag({18, 0}, 30), 0, 1e-3f) << "mode " << still;
    // Gives leftover speed time to run out before the next mode is tried.
    Frames(40);
  }
}

TEST_F(CameraTest, PitchStopsStraightAboveAndBelow) {
  ASSERT_TRUE(Open("ctl_corridor"));
  Drag({0, -40}, 40);  // dragging down tips the view over the top
  Frames(30);
  EXPECT_LT(AngleGap(AxieX()->localEulerAngles().x, 90), 0.01f);
  // The up vector's y is 0 when looking straight up or down and would turn negative if the view
  // tipped over.
  EXPECT_GE(AxieX()->up().y, -1e-4f);
  // More frames than the first drag, since the pitch now has to cross from one limit to the other,
  // a half turn.
  Drag({0, 40}, 60);
  Frames(30);
  EXPECT_LT(AngleGap(AxieX()->localEulerAngles().x, -90), 0.01f);
  EXPECT_GE(AxieX()->up().y, -1e-4f);
}

TEST_F(CameraTest, TheBackgroundCameraTurnsWithTheViewIntoTheBackdrop) {
  ASSERT_TRUE(Open("ctl_corridor"));
  Drag({15, -6}, 12);
  eng::Object* eye = eng::Scene::Find("backGroundCamera");
  eng::Object* lens = eng::Scene::Find("puzzleCamera");
  auto* follow = eye->GetComponent<backGroundCamera>();
  EXPECT_LT(glm::length(eye->forward() - lens->forward()), 1e-4f);
  ASSERT_NE(follow->texture(), nullptr);
  EXPECT_EQ(follow->texture()->width(), 1024);
  EXPECT_EQ(eye->GetComponent<eng::Camera>()->targetTexture, follow->texture());
  // The background camera draws into this texture and the backdrop shows it, so all three must
  // share the same one.
  EXPECT_EQ(follow->_backGroundRen->materials[0].texture, follow->texture());
  EXPECT_EQ(eye->GetComponent<eng::Camera>()->clearColor, camera->camera->clearColor);
  EXPECT_EQ(camera->camera->clearColor, camera->backGroundColor[0]) << "world 0's sky";
}

TEST_F(CameraTest, FieldOfViewFollowsTheScreenShape) {
  const struct {
    int w, h;
    float fov;
  } cases[] = {{540, 960, 41.85f}, {768, 1024, 38.89f}, {1280, 720, 33.75f}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Open("ctl_corridor", c.w, c.h));
    EXPECT_NEAR(camera->camera->fieldOfView, c.fov, 0.01f) << c.w << "x" << c.h;
  }
}

TEST_F(CameraTest, ATurnedScreenRefitsTheViewAndTheBackdrop) {
  ASSERT_TRUE(Open("ctl_corridor"));
  auto* backdrop = eng::Scene::Find("backGround")->GetComponent<eng::MeshFilter>();
  auto width = [backdrop] {
    // The bounds are recomputed on a copy, leaving the shared mesh untouched. The mesh is fetched
    // on each call, so the second check sees the refitted one.
    const eng::Bounds b = [&] {
      eng::Mesh m = *backdrop->sharedMesh();
      m.RecalculateBounds();
      return m.bounds;
    }();
    return b.size().x / b.size().y;
  };
  EXPECT_NEAR(width(), 540.0f / 960.0f, 1e-3f);
  eng::Screen::SetSize(1280, 720);
  Frames(2);
  EXPECT_NEAR(camera->camera->fieldOfView, 33.75f, 0.01f);
  EXPECT_NEAR(width(), 1280.0f / 720.0f, 1e-3f) << "the backdrop keeps the screen's shape";
}

TEST(CameraFit, WideGardensAreSeenWholeAndSmallOnesAtTheModesDistance) {
  // Radius of the garden -> the factor on the dolly's distance, portrait 9:16.
  EXPECT_EQ(puzzleCamera::FitScale(5, 41.85f, 0.5625f), 1);
  // 0.3823 is the tangent of half the 41.85 degree view, and the aspect narrows it to the width.
  // The result is about 1.26, while radius 5 gives about 0.79 and is held at 1.
  EXPECT_NEAR(puzzleCamera::FitScale(8, 41.85f, 0.5625f), 8 * 1.12f / (0.3823f * 0.5625f) / 33,
              0.01f);
  EXPECT_EQ(puzzleCamera::FitScale(8, 33.75f, 1.7778f), 1) << "landscape is limited by its height";
}

TEST_F(CameraTest, ShakesDecayAndADelayedShakeIsNotDoubled) {
  ASSERT_TRUE(Open("ctl_corridor"));
  camera->CameraShake(0.5f);
  // Each frame keeps 0.9 of the shake: 0.5 falls to about 0.0101 after 37 frames and 0.0091 after
  // 38, below the cut-off of 0.01.
  Frames(37);
  EXPECT_GT(camera->magnitude, 0);
  Frame();
  EXPECT_EQ(camera->magnitude, 0) << "below 0.01 after 38 frames";
  Frame();
  EXPECT_EQ(AxieY()->localPosition(), eng::Vec3(0, 0, 0)) << "at rest without a shake";
  camera->CameraShakeWaitTime(0.5f, 0.5f);
  camera->CameraShakeWaitTime(2.0f, 0.1f);  // dropped: one is pending
  // The dropped shake would have started after 6 frames and still be visible at 20; the pending
  // one starts at about 30.
  Frames(20);
  EXPECT_EQ(camera->magnitude, 0);
  Frames(12);
  EXPECT_NEAR(camera->magnitude, 0.5f * 0.9f, 0.06f);
}

TEST_F(CameraTest, SequencesReturnToTheModeTheyFound) {
  ASSERT_TRUE(Open("ctl_twoChara"));
  camera->Camera_AllCharaZoom();
  const eng::Vec3 zoom = camera->zoomPos;
  camera->PlayCamera_FreezeOneTime(2);
  EXPECT_EQ(camera->cameraMode, puzzleCamera::freeze);
  EXPECT_EQ(camera->moveSpeed, 29);
  Frames(30);
  // Had this call restarted the sequence, the framing would return at frame 90 and the mode at
  // 150, later than the checks at 65 and 135.
  camera->PlayCamera_FreezeOneTime(2);  // dropped: one runs
  Frames(35);
  EXPECT_EQ(camera->zoomPos, zoom) << "the framing comes back after half the time";
  EXPECT_EQ(camera->cameraMode, puzzleCamera::freeze);
  Frames(70);
  EXPECT_EQ(camera->cameraMode, puzzleCamera::allCharaZoom_freeRotate);
  EXPECT_EQ(camera->moveSpeed, 1);
  EXPECT_FALSE(camera->isRunning_freezeOneTime);

  camera->PlayCamera_ClearZoom(cm->useChara[1]);
  EXPECT_EQ(camera->cameraMode, puzzleCamera::clearZoom);
  EXPECT_EQ(camera->target, cm->useChara[1]);
  Frames(125);
  EXPECT_EQ(camera->cameraMode, puzzleCamera::allCharaZoom_freeRotate);

  // The exit is final: the dolly stops where it is.
  camera->PlayCamera_ExitStage();
  Frames(2);
  const eng::Vec3 dolly = camera->puzzleCameraObject->localPosition();
  // Gives the dolly a new place to go, so standing still shows that the exit mode ignores it.
  camera->zoomPos = {0, 0, -5};
  Frames(30);
  EXPECT_EQ(camera->puzzleCameraObject->localPosition(), dolly);
  EXPECT_EQ(camera->cameraMode, puzzleCamera::exitStage);
}

}  // namespace
}  // namespace testing_controls
