// The clear screen: which buttons open after a clear, in which order, what a
// tap on each does, and that a second tap does nothing more.
#include <cmath>

#include "core/sceneManager.h"
#include "engine/core/math.h"
#include "engine/ui/canvasGroup.h"
#include "menusTestSupport.h"
#include "puzzle/clearManager.h"
#include "stage/puzzleData.h"
#include "ui/puzzle/clearTheme.h"
#include "ui/puzzle/stageClearMenu.h"

namespace testing_menus {
namespace {

class ClearMenuTest : public MenusTest {
 protected:
  eng::Object* Button(const char* name) {
    return eng::Scene::Find("stageClearMenu")->FindChild(name);
  }
  // Plays the stage's own solution to the clear, then waits for the buttons.
  void ClearWithSolution() {
    ASSERT_TRUE(player.WaitForPlay());
    player.PlayAutoplay();
    ASSERT_TRUE(pm->isClear());
    Run(4.6f);
  }
};

TEST_F(ClearMenuTest, NextStageButtonShowsOnlyWhenTheNextStageIsOpen) {
  struct Case {
    const char* what;
    int stage;
    bool unlockShown, worldAnnounced;
    bool next;
  };
  const Case cases[] = {
      {"next stage not unlocked yet", 0, false, true, false},
      {"next stage open", 0, true, true, true},
      {"last of a world, next world not announced", 9, true, false, false},
      {"last of a world, next world announced", 9, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Open(0));
    player.RunFrames(2);
    coreManager::ChangeStageID_direct(c.stage);
    saveData::saveData_isPlayLockOpenAnimation[c.stage + 1] = c.unlockShown;
    saveData::saveData_isOpenLockWorld[coreManager::GetWorldID_FromStageID(c.stage + 1)] =
        c.worldAnnounced;
    auto* menu = Find<stageClearMenu>("stageClearMenu");
    menu->OpenStageClearMenuButton(stageClearMenu::open, stageClearMenu::open,
                                   stageClearMenu::open);
    // Next stage first, then replay and back, 0.1 s apart.
    player.RunFrames(1);
    EXPECT_EQ(State(Button("button_nextStage")), c.next ? "open" : "hidden");
    EXPECT_EQ(Button("button_nextStage")->activeSelf(), c.next);
    EXPECT_EQ(State(Button("button_replay")), c.next ? "hidden" : "open");
    Run(0.3f);
    EXPECT_EQ(State(Button("button_replay")), "open");
    EXPECT_EQ(State(Button("button_back")), "open");
  }
}

TEST_F(ClearMenuTest, NextStageTappedTwiceMovesOnOnce) {
  ASSERT_TRUE(Open(0));
  saveData::saveData_isPlayLockOpenAnimation[1] = true;
  ClearWithSolution();
  EXPECT_TRUE(eng::Scene::Find("stageClear")->activeSelf());
  eng::Object* next = Button("button_nextStage");
  Tap(next);
  eng::EventSystem::Handle(
      eng::InputEvent::PointerDown(eng::RectTransform::Of(next)->ScreenCenter()));
  eng::EventSystem::Handle(
      eng::InputEvent::PointerUp(eng::RectTransform::Of(next)->ScreenCenter()));
  EXPECT_EQ(coreManager::stageID(), 1);
  EXPECT_TRUE(pm->isRunningPushNextStageButton);
}

TEST_F(ClearMenuTest, BackLeavesThePuzzle) {
  ASSERT_TRUE(Open(0));
  ClearWithSolution();
  auto* scenes = Find<sceneManager>("sceneManager");
  ASSERT_NE(scenes, nullptr);
  EXPECT_EQ(scenes->lastJumpScene, "");
  Tap(Button("button_back"));
  EXPECT_TRUE(pm->isExitRunning);
  // To the stage select, or the story movie that the first clear puts before it.
  EXPECT_NE(scenes->lastJumpScene, "");
  EXPECT_NE(scenes->lastJumpScene, sceneManager::SCENE_NAME_CODE_puzzleScene);
  EXPECT_EQ(coreManager::stageID(), 0);
}

TEST_F(ClearMenuTest, ReplayClosesTheButtonsOnceHidesTheBannerAndItsEndReopensThem) {
  ASSERT_TRUE(Open(0));
  ClearWithSolution();
  auto* menu = Find<stageClearMenu>("stageClearMenu");
  const int opened = menu->openCount;
  eng::Object* replay = Button("button_replay");
  Tap(replay);
  EXPECT_TRUE(pm->isRunningReplay);
  EXPECT_EQ(pm->playCondition, puzzleManager::autoPlay);
  EXPECT_EQ(menu->openCount, opened + 1);
  // The button shrinks away; a second press there hits nothing of the menu.
  eng::EventSystem::Handle(
      eng::InputEvent::PointerDown(eng::RectTransform::Of(replay)->ScreenCenter()));
  eng::EventSystem::Handle(
      eng::InputEvent::PointerUp(eng::RectTransform::Of(replay)->ScreenCenter()));
  pm->PushReplayButton();
  EXPECT_EQ(menu->openCount, opened + 1);
  Run(0.5f);
  EXPECT_EQ(State(replay), "close");
  // The banner fades out of the replay's way.
  auto* banner =
      eng::Scene::Find("stageClear")->FindChild("banner")->GetComponent<eng::CanvasGroup>();
  EXPECT_LT(banner->alpha, 0.05f);
  EXPECT_FALSE(eng::Scene::Find("Canvas")->FindChild("clearObject")->activeSelf());
  // The replay plays the attempt again and ends with the three buttons open.
  ASSERT_TRUE(player.RunUntil([&] { return menu->openCount == opened + 2; }, 60 * 60));
  Run(0.5f);
  EXPECT_EQ(State(replay), "open");
  EXPECT_EQ(State(Button("button_back")), "open");
  EXPECT_GT(banner->alpha, 0.95f);
}

TEST_F(ClearMenuTest, BannerGearsRollWithTheSlide) {
  ASSERT_TRUE(Open(0));
  ClearWithSolution();
  eng::Object* banner = eng::Scene::Find("stageClear")->FindChild("banner");
  auto* theme = banner->GetComponent<clearTheme>();
  ASSERT_NE(theme->gear[0], nullptr);
  ASSERT_NE(theme->gear[1], nullptr);
  // d / W x 360 degrees for the distance d the right gear moved.
  const float d = glm::distance(theme->gear[0]->position(), theme->firstPos);
  const float turn = d / 540.0f * 360.0f;
  EXPECT_GT(d, 100);
  // Angles compared on the circle.
  auto off = [](float a, float b) { return std::abs(std::remainder(a - b, 360.0f)); };
  EXPECT_LT(off(theme->gear[0]->localEulerAngles().z, turn), 0.5f);
  EXPECT_LT(off(theme->gear[1]->localEulerAngles().z, -turn), 0.5f);
}

}  // namespace
}  // namespace testing_menus
