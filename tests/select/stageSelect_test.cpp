// The stage select: marks of the stage buttons from the save data, the
// shown-once effects, the lock hint, the world arrows, the high-score replay
// guard and the debug buttons.
#include <gtest/gtest.h>

#include <vector>

#include "core/coreManager.h"
#include "core/saveData.h"
#include "core/sceneManager.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "selectScene.h"
#include "ui/select/stageButton.h"
#include "ui/select/stageSelectManager.h"

namespace {

// One table row: the stages saved as cleared and as perfect, the stage to look at, and the marks
// its button must then show.
struct MarkCase {
  const char* name;
  std::vector<int> cleared, perfect;
  int stage;
  bool isClear, isPerfect, isLock;
  const char* needClear;  // the lock hint's clear count, "" when not locked
  bool perfectHint;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const MarkCase& c, std::ostream* out) {
  *out << c.name;
}

class StageButtonMarks : public selectScene, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(StageButtonMarks, FollowTheSaveData) {
  const MarkCase& c = GetParam();
  for (int id : c.cleared) saveData::Save_StageClear(id, saveData::clear);
  for (int id : c.perfect) saveData::Save_StageClear(id, saveData::perfect);
  // Dropping the in-memory state and loading again makes the marks depend on what reached the
  // file.
  Restart();
  // Must follow Restart, which resets coreManager. Stage 9 selects world 0 and stage 70 world 7,
  // so the button under test lies in the world being viewed and its marks can be active in the
  // hierarchy.
  coreManager::ChangeViewWorldID_direct(c.stage / 10);
  Open();
  const std::string b = ButtonPath(c.stage) + "/child/";
  EXPECT_EQ(Active(b + "isClear"), c.isClear);
  EXPECT_EQ(Active(b + "isPerfect"), c.isPerfect);
  EXPECT_EQ(Active(b + "isLock"), c.isLock);
  EXPECT_EQ(Find(ButtonPath(c.stage))->GetComponent<stageButton>()->isLock, c.isLock);
  if (c.isLock) {
    const std::string grid = b + "stageButtonLockInfo/frame/grid/";
    EXPECT_EQ(Find(grid + "clearObject/Text")->GetComponent<eng::Text>()->text, c.needClear);
    // The hint panel stays hidden until the locked button is clicked, so Active would report false
    // here whatever the row expects. The object's own flag is read instead.
    EXPECT_EQ(Find(grid + "perfectObject")->activeSelf(), c.perfectHint);
  }
}

// The two event rows separate the conditions of stage 9. Seven clears (0 to 6) without a perfect
// leave it locked, with a hint of "7" and the perfect sign. Six clears (1 to 6) plus a perfect on
// stage 0 open it, which also shows that a perfect counts towards the seven clears.
INSTANTIATE_TEST_SUITE_P(
    Table, StageButtonMarks,
    ::testing::Values(
        MarkCase{"fresh stage 0 is open", {}, {}, 0, false, false, false, "", false},
        MarkCase{"fresh stage 1 needs one clear", {}, {}, 1, false, false, true, "1", false},
        MarkCase{"cleared stage 0", {0}, {}, 0, true, false, false, "", false},
        MarkCase{"one clear opens stage 1", {0}, {}, 1, false, false, false, "", false},
        MarkCase{"perfect hides the clear mark", {}, {0}, 0, false, true, false, "", false},
        MarkCase{"event stage needs a perfect too",
                 {0, 1, 2, 3, 4, 5, 6},
                 {},
                 9,
                 false,
                 false,
                 true,
                 "7",
                 true},
        MarkCase{"event stage opens with seven clears and a perfect",
                 {1, 2, 3, 4, 5, 6},
                 {0},
                 9,
                 false,
                 false,
                 false,
                 "",
                 false},
        MarkCase{
            "a catalogue need of -1 never locks", {}, {}, 70, false, false, false, "", false}));

using StageSelect = selectScene;

// Saves a perfect on stage 0 and a plain clear on stage 1, then opens the scene three times. A
// perfect brings both effects on the first visit and a clear brings one. The later visits check
// the markers first in memory and then from the file.
TEST_F(StageSelect, ShownOnceEffectsShowOnlyOnTheFirstVisit) {
  saveData::Save_StageClear(0, saveData::perfect);
  saveData::Save_StageClear(1, saveData::clear);
  Restart();
  Open();
  EXPECT_TRUE(Active(ButtonPath(0) + "/getEffect_clear"));
  EXPECT_TRUE(Active(ButtonPath(0) + "/getEffect_perfect"));
  EXPECT_TRUE(Active(ButtonPath(1) + "/getEffect_clear"));
  EXPECT_FALSE(Active(ButtonPath(1) + "/getEffect_perfect"));
  // Stage 1 opened by the first clear: its unlock effect, once.
  EXPECT_TRUE(Active(ButtonPath(1) + "/effect_openLock"));
  // The markers are already set once the scene has opened, without waiting for the effects to end.
  // That is what keeps them from showing again.
  EXPECT_EQ(eng::Prefs::GetInt("saveData_isPlayGetAnimation_clear0"), 1);
  EXPECT_EQ(eng::Prefs::GetInt("saveData_isPlayGetAnimation_perfect0"), 1);

  // No Restart here, so this visit relies on the state of the running game. The lasting perfect
  // mark must stay while the one-time effects are gone.
  Open();  // back from a stage, same run
  EXPECT_FALSE(Active(ButtonPath(0) + "/getEffect_clear"));
  EXPECT_FALSE(Active(ButtonPath(0) + "/getEffect_perfect"));
  EXPECT_FALSE(Active(ButtonPath(1) + "/effect_openLock"));
  EXPECT_TRUE(Active(ButtonPath(0) + "/child/isPerfect"));

  Restart();  // a new run reads the markers from the file
  Open();
  EXPECT_FALSE(Active(ButtonPath(1) + "/getEffect_clear"));
  EXPECT_FALSE(Active(ButtonPath(1) + "/effect_openLock"));
}

TEST_F(StageSelect, LockedButtonOnlyReplaysItsHint) {
  Open();
  EXPECT_FALSE(Active(ButtonPath(1) + "/child/stageButtonLockInfo"));
  Click(ButtonPath(1));
  EXPECT_TRUE(Active(ButtonPath(1) + "/child/stageButtonLockInfo"));
  EXPECT_TRUE(Active(ButtonPath(1) + "/SE_stageLock"));
  // Stage 0 is also the id before any click, so the closed window below is the stronger sign that
  // the locked click chose nothing.
  EXPECT_EQ(coreManager::stageID(), 0);
  EXPECT_FALSE(manager()->isOpen_DemoWindowAniCon);

  Click(ButtonPath(0));
  EXPECT_EQ(coreManager::stageID(), 0);
  EXPECT_TRUE(manager()->isOpen_DemoWindowAniCon);
  EXPECT_EQ(manager()->demoWindowAniCon->currentState(), "open");
  EXPECT_TRUE(Active(ButtonPath(0) + "/isSelect"));
  // With no score saved for stage 0 the window shows a dash, and the replay button stays hidden.
  EXPECT_EQ(manager()->highScoreStepText->text, "ー");
  EXPECT_EQ(manager()->targetStepText->text, "20");
  EXPECT_FALSE(manager()->highScoreReplayButtonActiveObject->activeSelf());
  Frames(2);
  Click(ButtonPath(0));
  // A click while the window is already open plays "change" instead of "open", even when it is the
  // same stage again.
  EXPECT_EQ(manager()->demoWindowAniCon->currentState(), "change");
}

TEST_F(StageSelect, ChosenStageStaysChosenAfterLeaving) {
  // Clearing stages 0 to 2 unlocks stage 3. A click on a locked button would leave the stage id as
  // it was.
  for (int id = 0; id < 3; ++id) saveData::Save_StageClear(id, saveData::clear);
  Restart();
  Open();
  Click(ButtonPath(3));
  ASSERT_EQ(coreManager::stageID(), 3);
  // The chosen id lives in coreManager and survives the reload, while the open state of the window
  // belongs to the scene's manager and starts closed. The button is therefore still marked, yet
  // the play button has scale zero.
  Open();  // back from the title
  EXPECT_TRUE(Active(ButtonPath(3) + "/isSelect"));
  EXPECT_FALSE(Active(ButtonPath(0) + "/isSelect"));
  EXPECT_FALSE(manager()->isOpen_DemoWindowAniCon);
  EXPECT_EQ(manager()->playButton->localScale().x, 0);
  // The start button plays the stage chosen last.
  Click(ButtonPath(3));
  // The jump is read from lastJumpScene, which is set as soon as the button is pushed, so no
  // frames are stepped here.
  manager()->PushStartButton();
  EXPECT_EQ(manager()->sceneManager->lastJumpScene, sceneManager::SCENE_NAME_CODE_puzzleScene);
  EXPECT_EQ(coreManager::stageID(), 3);
}

TEST_F(StageSelect, WorldArrowsFollowTheAnnouncedWorlds) {
  Open();
  EXPECT_FALSE(Active("stageSelectMenu_puzzle/moveWorldLeft/object_on"));
  EXPECT_FALSE(Active("stageSelectMenu_puzzle/moveWorldright/object_on"));
  // With both arrows off, a push in either direction must leave the view on world 0.
  manager()->PushWorldMoveButton(1);
  manager()->PushWorldMoveButton(-1);
  EXPECT_EQ(coreManager::viewWorldID(), 0);

  // Clearing stage 9 opens world 1: announced on the next visit only.
  saveData::Save_StageClear(9, saveData::clear);
  // The arrows are worked out when the scene opens, so the clear saved above needs a new visit
  // before the right arrow lights up.
  Open();
  EXPECT_TRUE(Active("stageSelectMenu_puzzle/moveWorldright/object_on"));
  manager()->PushWorldMoveButton(1);
  EXPECT_EQ(coreManager::viewWorldID(), 1);
  EXPECT_TRUE(Active("stageSelectMenu_puzzle/moveWorldLeft/object_on"));
  // World 1 is now the last announced world, so its right arrow is off, and the further push below
  // must not move on to world 2.
  EXPECT_FALSE(Active("stageSelectMenu_puzzle/moveWorldright/object_on"));
  EXPECT_EQ(manager()->planetNameText->text, "森林のプラネット");
  manager()->PushWorldMoveButton(1);
  EXPECT_EQ(coreManager::viewWorldID(), 1);
  // Gives the panels' animators time to change state: world 1 ends in "open" and world 0 in
  // "close".
  Frames(30);
  EXPECT_TRUE(Active("stageSelectPanel/worldSET/world_1"));
  EXPECT_EQ(
      Find("stageSelectPanel/worldSET/world_1")->GetComponent<eng::Animator>()->currentState(),
      "open");
  EXPECT_EQ(
      Find("stageSelectPanel/worldSET/world_0")->GetComponent<eng::Animator>()->currentState(),
      "close");
  manager()->PushWorldMoveButton(-1);
  EXPECT_EQ(coreManager::viewWorldID(), 0);
}

TEST_F(StageSelect, HighScoreReplayRunsOncePerVisitAndOnlyWithAPlayCode) {
  Open();
  // No play code is saved for the chosen stage yet. The push must neither start a replay nor set
  // the once-per-visit guard, or a refused press would use up the visit's one replay.
  manager()->PushHighScoreReplay();
  EXPECT_FALSE(coreManager::isPlayHighScoreReplay());
  EXPECT_FALSE(manager()->isPushHighScoreReplay);

  saveData::Save_HighScore_And_PlayCode(0, 18, "mb,mb,mr,");
  // A new visit brings a new manager, whose window then shows the saved 18 steps and offers the
  // replay.
  Open();
  Click(ButtonPath(0));
  EXPECT_EQ(manager()->highScoreStepText->text, "18");
  EXPECT_TRUE(manager()->highScoreReplayButtonActiveObject->activeSelf());
  manager()->PushHighScoreReplay();
  EXPECT_TRUE(coreManager::isPlayHighScoreReplay());
  EXPECT_EQ(manager()->sceneManager->lastJumpScene, sceneManager::SCENE_NAME_CODE_puzzleScene);
  EXPECT_TRUE(Active("canvas_effect_inToPlanet"));
  // A second press during the jump is refused.
  coreManager::SetIsPlayHighScoreReplay(false);
  // The flag was cleared by hand just before, so it could turn true again only if this press were
  // accepted.
  manager()->PushHighScoreReplay();
  EXPECT_FALSE(coreManager::isPlayHighScoreReplay());
}

// One debug button, named as a child of "debugMenu", and the scene that must be running after its
// jump.
struct DebugCase {
  const char* button;
  const char* scene;
};

class DebugButtons : public selectScene, public ::testing::WithParamInterface<DebugCase> {};

TEST_P(DebugButtons, JumpToTheTestScreens) {
  Open();
  EXPECT_FALSE(Active("debugMenu"));
  coreManager::SetIsDebug(true);
  // The menu is looked for after a second Open because the debug flag was set when the first scene
  // was already built.
  Open();
  ASSERT_TRUE(Active("debugMenu"));
  Click(std::string("debugMenu/") + GetParam().button);
  // The jump takes some frames to complete, so the scene name is compared after 180 of them.
  Frames(180);
  EXPECT_EQ(eng::Engine::scene().name(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Scenes, DebugButtons,
                         ::testing::Values(DebugCase{"debug_rankingTest", "rankingTestScene"},
                                           DebugCase{"debug_gssDataServerTest",
                                                     "gssDataServerTestScene"}));

TEST_F(StageSelect, FooterMenusSwitchTheOpenMenu) {
  Open();
  // Opens the preview window first, so that the menu switch can be seen to close it.
  Click(ButtonPath(0));
  manager()->PushFooterMenuButton("challenge");
  Frames(30);
  EXPECT_EQ(stageSelectManager::stageSelectMenuType, stageSelectManager::challenge);
  // The menus are hidden by an x scale of 0 and shown by 1, so an active check would not tell them
  // apart.
  EXPECT_EQ(Find("stageSelectMenu_puzzle")->localScale().x, 0);
  EXPECT_EQ(Find("stageSelectMenu_challenge")->localScale().x, 1);
  EXPECT_EQ(manager()->demoWindowAniCon->currentState(), "close");
  // An unknown menu name must leave the current choice alone.
  manager()->PushFooterMenuButton("nonsense");
  EXPECT_EQ(stageSelectManager::stageSelectMenuType, stageSelectManager::challenge);
  Open();  // the menu survives the scene
  Frames(30);
  EXPECT_EQ(Find("stageSelectMenu_challenge")->localScale().x, 1);
  manager()->PushFooterMenuButton("puzzle");
  // No frames are stepped after this push: the puzzle menu has to be at full scale at once.
  EXPECT_EQ(Find("stageSelectMenu_puzzle")->localScale().x, 1);
}

}  // namespace
