// A headless puzzle scene on a fixture stage, driven like a player: pointer
// and key events go through the engine's input queue and the UI.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/coreManager.h"
#include "core/saveData.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/eventSystem.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleHeadlessPlayer.h"
#include "puzzle/puzzleManager.h"
#include "ui/puzzle/moveButton.h"
#include "ui/puzzle/puzzleCamera.h"

namespace testing_controls {

class ControlsTest : public ::testing::Test {
 protected:
  using PM = puzzleManager;

  void TearDown() override {
    eng::Input::Clear();
    eng::EventSystem::Reset();
    eng::Screen::SetSize(540, 960);
  }

  // Opens a fixture at a screen size, with the handedness option saved, and
  // waits until the player may act.
  ::testing::AssertionResult Open(const std::string& fixture, int width = 540, int height = 960,
                                  bool lefty = false) {
    eng::Screen::SetSize(width, height);
    eng::Input::Clear();
    eng::EventSystem::Reset();
    puzzleHeadlessPlayer::Options options;
    options.layoutFile = std::string(KOLU_SOURCE_DIR) + "/tests/fixtures/" + fixture + ".stage";
    std::string error;
    if (!player.Open(options, &error)) return ::testing::AssertionFailure() << error;
    // The scene applies the saved options when it starts.
    coreManager::ChangeIsLeftyHand(lefty);
    saveData::Save_OptionCondition();
    pm = player.manager();
    cm = player.charaManager();
    if (!player.WaitForPlay()) return ::testing::AssertionFailure() << fixture << " never playable";
    pad = eng::Scene::Find("moveButton")->GetComponent<moveButton>();
    camera = pm->cameraManager;
    return ::testing::AssertionSuccess();
  }

  // One frame with these input events routed first, as the app's loop does.
  void Frame(std::initializer_list<eng::InputEvent> events = {}) {
    for (const eng::InputEvent& e : events) eng::Input::Inject(e);
    eng::EventSystem::Dispatch();
    player.RunFrames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Tap(eng::Key k) { Frame({eng::InputEvent::KeyDown(k), eng::InputEvent::KeyUp(k)}); }

  // The highlighted arrow's direction word, or "" when none is lit.
  std::string LitArrow() const {
    for (size_t i = 0; i < pad->moveButtonOverLights.size(); ++i) {
      if (pad->moveButtonOverLights[i]->activeSelf()) return pad->moveButtonString[i];
    }
    return "";
  }

  // Turns the camera's yaw pivot and lets the pad follow.
  void SetYaw(float degrees) {
    camera->object()->FindChild("axieY")->SetLocalEulerAngles({0, degrees, 0});
    Frame();
  }

  // Screen-plane direction (degrees, counter-clockwise from +x) of an arrow
  // seen from the pad's centre.
  float ArrowScreenAngle(const std::string& word) const {
    const eng::Vec3 d =
        pad->object()->FindChild("buttonSET/" + word)->position() - pad->object()->position();
    return std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
  }

  puzzleHeadlessPlayer player;
  PM* pm = nullptr;
  puzzleCharaManager* cm = nullptr;
  moveButton* pad = nullptr;
  puzzleCamera* camera = nullptr;
};

// Difference of two angles in degrees, in [0, 180].
inline float AngleGap(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180 ? 360 - d : d;
}

}  // namespace testing_controls
