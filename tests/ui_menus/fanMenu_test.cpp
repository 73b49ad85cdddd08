// The fan menu: where it sits and fans out for each hand, the guard against
// presses during a sequence, and folding by its items.
#include <cmath>

#include "engine/platform/screen.h"
#include "engine/ui/inputField.h"
#include "menusTestSupport.h"
#include "ui/puzzle/menuButton.h"
#include "ui/puzzle/menuManager.h"

namespace testing_menus {
namespace {

// These tests drive the fan menu inside the real puzzle scene and check what it does to item
// positions, animator states and the stage. They open stage 0, look the manager up by name, then
// press it with Tap or by calling its methods directly. Frames must run between a press and the
// checks, since folding and unfolding take time. The last test covers the debug menu, which is
// reached through the puzzle manager.
class FanMenuTest : public MenusTest {};

TEST_F(FanMenuTest, SitsInTheCornerOfEachHandAndFansTowardsTheCentre) {
  for (bool lefty : {false, true}) {
    SCOPED_TRACE(lefty ? "left-handed" : "right-handed");
    ASSERT_TRUE(Open(0));
    coreManager::ChangeIsLeftyHand(lefty);
    saveData::Save_OptionCondition();
    player.RunFrames(2);
    auto* menu = Find<menuManager>("menuManager");
    ASSERT_NE(menu, nullptr);
    const float w = static_cast<float>(eng::Screen::width());
    const eng::Vec3 at = menu->object()->position();
    EXPECT_NEAR(at.x, (lefty ? 0.9f : 0.1f) * w, 0.5f);
    EXPECT_NEAR(at.y, 0.1f * w, 0.5f);
    ASSERT_EQ(menu->menuButton.size(), 3u);
    for (size_t i = 0; i < menu->menuButton.size(); ++i) {
      auto* item = menu->menuButton[i]->GetComponent<menuButton>();
      // The angle is measured from straight up, so sine gives x and cosine gives y. Right-handed,
      // item 0 is at 0 degrees (0, 0.17w), item 1 at 45 degrees (about 0.12w each way) and item 2
      // at 90 degrees (0.17w, 0). The negative step mirrors x for the left hand.
      const float theta = static_cast<float>(i) * (lefty ? -45.0f : 45.0f) * 3.14159265f / 180;
      EXPECT_NEAR(item->goalPos.x, 0.17f * w * std::sin(theta), 0.01f) << i;
      EXPECT_NEAR(item->goalPos.y, 0.17f * w * std::cos(theta), 0.01f) << i;
      EXPECT_NEAR(item->startPos.x, at.x, 0.01f);
    }
    // The second item goes up and towards the middle of the screen.
    const float x1 = menu->menuButton[1]->GetComponent<menuButton>()->goalPos.x;
    EXPECT_EQ(x1 > 0, !lefty);
  }
}

TEST_F(FanMenuTest, TapUnfoldsThePressDuringTheSequenceOnlyFlipsAndAnItemFolds) {
  ASSERT_TRUE(Open(0));
  ASSERT_TRUE(player.WaitForPlay());
  auto* menu = Find<menuManager>("menuManager");
  ASSERT_NE(menu, nullptr);
  eng::Object* reset = menu->menuButton[0];
  EXPECT_EQ(State(reset), "folded");

  Tap(menu->object());
  EXPECT_TRUE(menu->isOpen);
  EXPECT_TRUE(menu->isRunning);
  // A direct call spends no frames, whereas Tap runs at least two, so the sequence is certainly
  // still running here.
  menu->PushMenuButton();  // during the sequence: no fold, only the flag
  EXPECT_FALSE(menu->isOpen);
  Run(0.5f);
  EXPECT_FALSE(menu->isRunning);
  for (eng::Object* item : menu->menuButton) {
    EXPECT_EQ(State(item), "menuButton_open");
    auto* b = item->GetComponent<menuButton>();
    EXPECT_NEAR(b->rate, 1, 1e-3);
    // goalPos is an offset from startPos, not a screen position; at rate 1 the item stands at
    // their sum.
    EXPECT_NEAR(item->position().x, b->startPos.x + b->goalPos.x, 0.5f);
    EXPECT_NEAR(item->position().y, b->startPos.y + b->goalPos.y, 0.5f);
  }
  // The flag says folded, so an item press has nothing to fold.
  menu->PushAnyMenuButton();
  EXPECT_EQ(State(reset), "menuButton_open");

  // The flag was left at false while the items stood open, so this press brings flag and items
  // back into agreement.
  menu->PushMenuButton();  // open again
  Run(0.5f);
  EXPECT_TRUE(menu->isOpen);
  // Tapping the tutorial item opens the list and folds the menu.
  Tap(menu->menuButton[1]);
  EXPECT_FALSE(menu->isOpen);
  Run(0.5f);
  for (eng::Object* item : menu->menuButton) EXPECT_EQ(State(item), "menuButton_close");
  EXPECT_NEAR(reset->GetComponent<menuButton>()->rate, 0, 1e-3);
  EXPECT_EQ(State(eng::Scene::Find("tutorialPopUp")), "open");
}

TEST_F(FanMenuTest, ResetItemRestartsTheAttempt) {
  ASSERT_TRUE(Open(0));
  ASSERT_TRUE(player.WaitForPlay());
  // Set by hand so that the 0 expected below can only come from a restart.
  pm->step = 3;
  auto* menu = Find<menuManager>("menuManager");
  menu->PushMenuButton();
  Run(0.5f);
  Tap(menu->menuButton[0]);
  Run(0.5f);
  EXPECT_EQ(pm->step, 0);
  EXPECT_FALSE(menu->isOpen);
}

}  // namespace
}  // namespace testing_menus

namespace testing_menus {
namespace {

TEST_F(FanMenuTest, DebugMenuShowsInDebugModeAndJumps) {
  ASSERT_TRUE(Open(0));
  coreManager::SetIsDebug(false);
  player.RunFrames(2);
  EXPECT_FALSE(pm->debugMenuObject->activeSelf());

  ASSERT_TRUE(Open(0));
  coreManager::SetIsDebug(true);
  ASSERT_TRUE(player.WaitForPlay());
  ASSERT_TRUE(pm->debugMenuObject->activeSelf());
  Tap(pm->debugMenuObject->FindChild("next_+10"));
  EXPECT_EQ(coreManager::stageID(), 10);

  // Starts from stage 0 again, because the +10 jump above left the stage at 10.
  ASSERT_TRUE(Open(0));
  coreManager::SetIsDebug(true);
  ASSERT_TRUE(player.WaitForPlay());
  eng::Object* field = pm->debugMenuObject->FindChild("jumpField");
  Tap(field);
  // The field was tapped first so that it receives the keys; their order makes the text "42".
  for (eng::Key k : {eng::Key::num4, eng::Key::num2}) {
    eng::EventSystem::Handle(eng::InputEvent::KeyDown(k));
    eng::EventSystem::Handle(eng::InputEvent::KeyUp(k));
  }
  player.RunFrames(1);
  EXPECT_EQ(field->GetComponent<eng::InputField>()->text(), "42");
  Tap(pm->debugMenuObject->FindChild("jump"));
  EXPECT_EQ(coreManager::stageID(), 42);
}

}  // namespace
}  // namespace testing_menus
