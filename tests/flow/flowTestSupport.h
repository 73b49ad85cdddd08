// Shared set-up of the flow tests: a fresh engine on a memory store (or a
// real SQLite file), stand-ins for scenes other engineers build, and helpers
// that step frames and press buttons the way a player does.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/rectTransform.h"
#include "scenes/sceneManagerObject.h"
#include "tests/support/gameState.h"

namespace flowTest {

// Scenes not in every build yet get a bare scene with only its sceneManager.
inline void EnsureScene(const std::string& name) {
  if (eng::Engine::HasScene(name)) return;
  eng::Engine::RegisterScene(name, [] { BuildSceneManagerObject({}, {}); });
}

class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    eng::Clock::SetFixed({2024, 3, 5, 9, 0, 0});
    eng::EventSystem::Reset();
    eng::Log::Capture(true);
  }
  void TearDown() override {
    eng::Log::Capture(false);
    eng::Clock::ClearFixed();
    ClearGameState();
  }

  static void Seconds(float s) {
    const int frames = static_cast<int>(s / eng::Time::FixedFrameTime() + 0.5f);
    for (int i = 0; i < frames; ++i) Frame();
  }
  static void Frame() {
    eng::EventSystem::Dispatch();
    eng::Engine::StepFixed();
  }
  // Frames until the named scene is open (false after `maxSeconds`).
  static bool UntilScene(const std::string& name, float maxSeconds = 5) {
    for (float t = 0; t < maxSeconds; t += eng::Time::FixedFrameTime()) {
      if (eng::Engine::scene().name() == name) return true;
      Frame();
    }
    return eng::Engine::scene().name() == name;
  }
  // A press and release over the centre of the named object, through the UI.
  static void Tap(const std::string& path) {
    eng::Object* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    eng::Canvas::LayoutAll(eng::Engine::scene());
    const eng::Vec2 at = eng::RectTransform::Of(o)->ScreenCenter();
    eng::EventSystem::Handle(eng::InputEvent::PointerDown(at));
    eng::EventSystem::Handle(eng::InputEvent::PointerUp(at));
  }
  // "root/child/child": the first part by object name, the rest as a path.
  static eng::Object* Find(const std::string& path) {
    const auto slash = path.find('/');
    eng::Object* root = eng::Engine::scene().FindObject(path.substr(0, slash), true);
    if (!root || slash == std::string::npos) return root;
    return root->FindChild(path.substr(slash + 1));
  }
  static std::string State(const std::string& path) {
    eng::Object* o = Find(path);
    auto* a = o ? o->GetComponent<eng::Animator>() : nullptr;
    return a ? a->currentState() : "(no animator)";
  }
};

}  // namespace flowTest
