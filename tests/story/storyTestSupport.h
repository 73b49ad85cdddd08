// Shared set-up of the story tests: a fresh engine on a memory store, the
// frame and tap helpers, and the story fixture scripts.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/rectTransform.h"
#include "story/storyData.h"
#include "story/storyScript.h"
#include "tests/support/gameState.h"

namespace storyTest {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline storyScript Fixture(const std::string& name) {
  storyScript script;
  std::string error;
  const std::string text = ReadFile(std::string(KOLU_FIXTURES_DIR) + "/story/" + name);
  EXPECT_TRUE(storyScript::Parse(text, script, error)) << name << ": " << error;
  return script;
}

class StoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    eng::EventSystem::Reset();
    eng::Random::InitState(7);
    eng::Time::SetTimeScale(1);
  }
  void TearDown() override {
    ClearGameState();
    storyData::UseEmbeddedScript();
    eng::Time::SetTimeScale(1);
  }

  static void Frame() {
    eng::EventSystem::Dispatch();
    eng::Engine::StepFixed();
  }
  static void Seconds(float s) {
    const int frames = static_cast<int>(s / eng::Time::FixedFrameTime() + 0.5f);
    for (int i = 0; i < frames; ++i) Frame();
  }
  // A press and release over the centre of the named object, through the UI.
  static void Tap(const std::string& name) {
    eng::Object* o = eng::Engine::scene().FindObject(name, true);
    ASSERT_NE(o, nullptr) << name;
    eng::Canvas::LayoutAll(eng::Engine::scene());
    const eng::Vec2 at = eng::RectTransform::Of(o)->ScreenCenter();
    eng::EventSystem::Handle(eng::InputEvent::PointerDown(at));
    eng::EventSystem::Handle(eng::InputEvent::PointerUp(at));
  }
};

}  // namespace storyTest
