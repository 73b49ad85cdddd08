// Shared set-up of the menu tests: the real puzzle scene, headless, with taps
// at the screen centre of a widget as a player's finger would give them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/coreManager.h"
#include "core/saveData.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rectTransform.h"
#include "puzzle/puzzleHeadlessPlayer.h"
#include "puzzle/puzzleManager.h"

namespace testing_menus {

class MenusTest : public ::testing::Test {
 protected:
  // Opens a catalogue stage; `keepSave` reuses the save file of this test.
  ::testing::AssertionResult Open(int stageID, bool keepSave = false) {
    if (!keepSave) RemoveSave();
    puzzleHeadlessPlayer::Options options;
    options.stageID = stageID;
    options.prefsFile = SaveFile();
    std::string error;
    if (!player.Open(options, &error)) return ::testing::AssertionFailure() << error;
    pm = player.manager();
    // Lay the canvas out after every frame, as drawing does in the game
    // (hooks outlive engine resets: one for the whole program).
    static const bool hooked = [] {
      eng::Engine::AddFrameHook([] { eng::Canvas::LayoutAll(eng::Engine::scene()); });
      return true;
    }();
    (void)hooked;
    return ::testing::AssertionSuccess();
  }

  static std::string SaveFile() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return (std::filesystem::temp_directory_path() /
            (std::string("kolu_menus_") + info->test_suite_name() + "_" + info->name() + ".sqlite"))
        .string();
  }

  template <class T>
  static T* Find(const std::string& name) {
    return eng::Scene::FindComponentOn<T>(name);
  }

  // Seconds of fixed frames (60 a second).
  void Run(float seconds) { player.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }

  // A tap at the middle of the widget on `object`, once nothing covers it
  // (the scene's opening cover), at most 5 s later.
  void Tap(eng::Object* object) {
    ASSERT_NE(object, nullptr);
    auto uncovered = [object] {
      const eng::Vec2 at = eng::RectTransform::Of(object)->ScreenCenter();
      eng::Graphic* hit = eng::Canvas::Raycast(eng::Engine::scene(), at);
      for (eng::Object* o = hit ? hit->object() : nullptr; o; o = o->parent()) {
        if (o == object) return true;
      }
      return false;
    };
    ASSERT_TRUE(player.RunUntil(uncovered, 300)) << object->name() << " stays covered";
    TapAt(eng::RectTransform::Of(object)->ScreenCenter());
  }

  // A press on one frame and its release on the next, as the game's loop
  // routes input before each frame.
  void TapAt(eng::Vec2 at) {
    eng::EventSystem::Handle(eng::InputEvent::PointerDown(at));
    player.RunFrames(1);
    eng::EventSystem::Handle(eng::InputEvent::PointerUp(at));
    player.RunFrames(1);
  }

  static std::string State(eng::Object* object) {
    auto* a = object ? object->GetComponent<eng::Animator>() : nullptr;
    return a ? a->currentState() : "(no animator)";
  }

  // The store and its journal files (a journal left behind would bring the
  // old save back into a new store).
  static void RemoveSave() {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
      std::filesystem::remove(SaveFile() + suffix);
    }
  }

  void TearDown() override { RemoveSave(); }

  puzzleHeadlessPlayer player;
  puzzleManager* pm = nullptr;
};

}  // namespace testing_menus
