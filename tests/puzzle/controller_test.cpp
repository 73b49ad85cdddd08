// The controller in a real puzzle scene: turn timing, waits, circuits, water,
// steps against the target, play-code recording, reset and miss.
#include "core/sceneManager.h"
#include "engine/anim/animator.h"
#include "engine/audio/audioSource.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "puzzle/block_goal_piece.h"
#include "puzzle/clearManager.h"
#include "puzzle/stepCountManager.h"
#include "puzzleTestSupport.h"
#include "stage/blockManager.h"
#include "ui/puzzle/moveButton.h"
#include "ui/puzzle/puzzleCamera.h"

namespace testing_puzzle {
namespace {

class ControllerTest : public PuzzleTest {};

// The press and the arrival are checked apart: step and playCode change at once, while
// turnEndCount rises only when the character reaches the next cell.
TEST_F(ControllerTest, OneCellRunEndsItsTurnOnArrival) {
  ASSERT_TRUE(Open("ctl_corridor"));
  auto* pad = eng::Scene::Find("moveButton")->GetComponent<moveButton>();
  pad->PushMoveButton("forward");
  EXPECT_EQ(pm->step, 1) << "the step counts at the press";
  EXPECT_EQ(pm->playCode, "mf,");
  EXPECT_EQ(pm->turnEndCount, 0);
  int frames = 0;
  // The limit of 60 frames makes a turn that never ends fail the test instead of hanging it. A run
  // of 0.11 s is about 6.6 frames, so the expected 7 has one frame of tolerance on each side.
  while (pm->turnEndCount == 0 && frames < 60) {
    player.RunFrames(1);
    ++frames;
  }
  // A run covers the cell in about 0.11 s: the turn ends on the arriving frame.
  EXPECT_GE(frames, 6);
  EXPECT_LE(frames, 8);
  EXPECT_EQ(pm->turnEndCount, 1);
  EXPECT_EQ(CharaPos(0), eng::Vec3(0, 1, 1));
  EXPECT_EQ(pm->playCondition, PM::canAction);
}

TEST_F(ControllerTest, TheLongestPendingWaitWins) {
  ASSERT_TRUE(Open("ctl_corridor"));
  pm->SetCondition_WaitTime(0.5f);
  pm->SetCondition_WaitTime(1.0f);
  pm->SetCondition_WaitTime(0.3f);  // shorter than what is left: no change
  EXPECT_FLOAT_EQ(pm->condition_waitTime, 1.0f);
  EXPECT_EQ(pm->playCondition, PM::wait);
  // 59 frames are about 0.983 s, just short of the longest request. Three more make 62 frames,
  // about 1.033 s, which is past it even with small rounding in the frame times.
  player.RunFrames(59);
  EXPECT_EQ(pm->playCondition, PM::wait) << "still waiting just before 1 s";
  player.RunFrames(3);
  EXPECT_EQ(pm->playCondition, PM::canAction) << "released on the first frame past 1 s";
  // The remaining time stays negative; any positive request then takes effect.
  EXPECT_LT(pm->condition_waitTime, 0);
  pm->SetCondition_WaitTime(0.1f);
  EXPECT_EQ(pm->playCondition, PM::wait);
}

TEST_F(ControllerTest, InputIsRefusedDuringAWait) {
  ASSERT_TRUE(Open("ctl_corridor"));
  pm->SetCondition_WaitTime(0.5f);
  cm->PushButton_Move("forward");
  // 20 frames are about 0.33 s. That is inside the 0.5 s wait but well beyond the 0.11 s of a
  // one-cell run, so a move that had been accepted would already show in the position.
  player.RunFrames(20);
  EXPECT_EQ(pm->step, 0);
  EXPECT_EQ(pm->playCode, "");
  EXPECT_EQ(CharaPos(0), eng::Vec3(0, 1, 0));
}

TEST_F(ControllerTest, RaisingTheWaterWaitsAndStopsItsSound) {
  ASSERT_TRUE(Open("ctl_corridor"));
  auto* sound = eng::Scene::Find("sceneManager")
                    ->FindChild("sound/SE/waterUp")
                    ->GetComponent<eng::AudioSource>();
  pm->ChangeWaterLevel(2);
  EXPECT_EQ(pm->waterLevel, 2);
  EXPECT_FLOAT_EQ(pm->condition_waitTime, 0.75f);
  EXPECT_EQ(pm->playCondition, PM::wait);
  EXPECT_TRUE(sound->isPlaying());
  // 43 frames are about 0.717 s and the sound still plays; the next four bring it to about 0.783
  // s, past the 0.75 s wait.
  player.RunFrames(43);
  EXPECT_TRUE(sound->isPlaying());
  player.RunFrames(4);
  EXPECT_FALSE(sound->isPlaying()) << "stopped after 0.75 s";
  // Lowering by one from there measures from level 2.
  player.RunFrames(10);
  // By now 57 frames, or 0.95 s, have passed and the first wait is over. This matters because a
  // longer pending wait would win, and the 0.5 s below could not be seen.
  pm->ChangeWaterLevel(1);
  EXPECT_FLOAT_EQ(pm->condition_waitTime, 0.5f);
}

TEST_F(ControllerTest, CircuitsTogglePaintAndIgnoreNone) {
  ASSERT_TRUE(Open("ctl_corridor"));
  EXPECT_FALSE(pm->Get_IsOnSwitchGimmick(PM::red));
  pm->ActionButton_SwitchGimmick_Change(PM::red);
  EXPECT_TRUE(pm->Get_IsOnSwitchGimmick(PM::red));
  EXPECT_FALSE(pm->Get_IsOnSwitchGimmick(PM::blue));
  // Even an explicit switch-on for none has to leave it off, so a part without a colour never
  // reads as powered.
  pm->SwitchGimmick_PushButton(PM::none, true);
  EXPECT_FALSE(pm->Get_IsOnSwitchGimmick(PM::none));

  // The channels are chosen unequal so that a mix-up between them would show. The dark shade
  // multiplies all four by 0.6, alpha included: 0.5 gives 0.3, 1.0 gives 0.6 and 0.25 gives 0.15.
  pm->gimmickColor_blue = eng::Color(0.5f, 1.0f, 0.25f, 1.0f);
  EXPECT_EQ(pm->Get_GimmickColor(PM::blue, PM::normal), eng::Color(0.5f, 1.0f, 0.25f, 1.0f));
  const eng::Color dark = pm->Get_GimmickColor(PM::blue, PM::dark);
  EXPECT_FLOAT_EQ(dark.r, 0.3f);
  EXPECT_FLOAT_EQ(dark.g, 0.6f);
  EXPECT_FLOAT_EQ(dark.b, 0.15f);
  EXPECT_FLOAT_EQ(dark.a, 0.6f);
  EXPECT_EQ(pm->Get_GimmickColor(PM::none, PM::normal), eng::Color(0, 0, 0, 0));
}

TEST_F(ControllerTest, RecordingWritesEveryActionKind) {
  ASSERT_TRUE(Open("ctl_corridor"));
  pm->PlusPlayCode_Move(PM::forward);
  pm->PlusPlayCode_CharaChange();
  pm->ActionButton_SwitchGimmick_Change(PM::red);
  // The last letter of a handle code holds the direction of rotation: true is written as "p" here,
  // and false as "m" in the second half of the test.
  pm->ActionButton_HandleGimmick_Rotate(PM::blue, true);
  pm->ActionButton_KeyLockGimmick_Open(PM::orange);
  EXPECT_EQ(pm->playCode, "mf,cc,sgre,hgblp,kgor,");
  // The key-lock action does more than record itself; it also opens the lock.
  EXPECT_TRUE(pm->isOpen_KeyLock);

  // The green codes differ between the tables; a colour outside 0..6 is an empty action.
  pm->ResetPlayCode();
  pm->PlusPlayCode_SwitchGimmick(PM::green);
  pm->PlusPlayCode_HandleGimmick(PM::green, false);
  pm->PlusPlayCode_KeyLockGimmick(PM::green);
  pm->PlusPlayCode_SwitchGimmick(PM::none);
  pm->PlusPlayCode_Move(static_cast<PM::vector>(9));
  // Green is "br" for switches and handles but "gr" for key locks, so the tables cannot be merged.
  // The last two calls have no code to write and add only their comma, which is why three commas
  // follow "kggr".
  EXPECT_EQ(pm->playCode, "sgbr,hgbrm,kggr,,,");
}

TEST_F(ControllerTest, RecordingOnlyWhilePlayable) {
  ASSERT_TRUE(Open("ctl_corridor"));
  struct Case {
    PM::condition condition;
    const char* name;
  };
  for (const Case& c : {Case{PM::wait, "wait"}, Case{PM::autoPlay, "autoPlay"},
                        Case{PM::clear, "clear"}, Case{PM::miss, "miss"}}) {
    // The condition is set directly, without playing up to it. playCode is not emptied between
    // cases, so an action recorded under one condition would also fail the cases after it.
    pm->Change_PlayCondition(c.condition);
    pm->PlusPlayCode_Move(PM::forward);
    pm->PlusPlayCode_CharaChange();
    pm->ActionButton_SwitchGimmick_Change(PM::green);
    EXPECT_EQ(pm->playCode, "") << c.name;
  }
  // Back in canAction the next move is recorded and nothing from the refused calls comes with it,
  // so they were dropped and not held back.
  pm->Change_PlayCondition(PM::canAction);
  pm->PlusPlayCode_Move(PM::left);
  EXPECT_EQ(pm->playCode, "ml,");
}

TEST_F(ControllerTest, TargetDisplayAlertsAndOverTarget) {
  struct Case {
    int target;
    int alertAt;  // 0: never
    int missAt;
  };
  // The alert comes when ten steps are left: at step 2 for a target of 12 and at step 10 for 20.
  // With a target of 0 there is no such step. The miss comes on the first step over the target.
  for (const Case& c : {Case{12, 2, 13}, Case{20, 10, 21}, Case{0, 0, 1}}) {
    ASSERT_TRUE(Open("ctl_corridor"));
    pm->targetStep = c.target;
    auto* counter = eng::Scene::Find("stepCount")->GetComponent<stepCountManager>();
    std::vector<std::string> seen;
    // Counting goes on past the target so that a miss animation started again on later steps would
    // add entries to seen and fail the comparison.
    for (int s = 1; s <= c.target + 3; ++s) {
      const int before = counter->targetStepAniCon->stateEntries();
      pm->StepPlus();
      // Comparing the number of state entries also catches a state that is entered again, which
      // comparing only the state's name would overlook.
      if (counter->targetStepAniCon->stateEntries() != before) {
        seen.push_back(std::to_string(s) + counter->targetStepAniCon->currentState());
      }
    }
    std::vector<std::string> want;
    if (c.alertAt) want.push_back(std::to_string(c.alertAt) + "alert");
    want.push_back(std::to_string(c.missAt) + "miss");
    EXPECT_EQ(seen, want) << "target " << c.target;
  }
}

TEST_F(ControllerTest, ResetRestoresBlocksAndCharacters) {
  ASSERT_TRUE(Open("ctl_corridor"));
  // Forward adds to z and right adds to x, so two forward moves and one to the right lead from (0,
  // 1, 0) to (1, 1, 2).
  Input("mf,mf,mr");
  pm->ActionButton_SwitchGimmick_Change(PM::purple);
  ASSERT_EQ(pm->step, 3);
  ASSERT_EQ(CharaPos(0), eng::Vec3(1, 1, 2));

  pm->PushResetButton();
  EXPECT_EQ(pm->playCondition, PM::wait);
  EXPECT_FLOAT_EQ(pm->condition_waitTime, 0.4f);
  pm->PushResetButton();  // refused: a wait is pending
  // The count of 1 after two presses shows that the refused press is not counted either.
  EXPECT_EQ(coreManager::recordCounts[coreManager::puzzleCount_reset], 1);
  EXPECT_EQ(pm->step, 3) << "the reset acts after 0.2 s";
  // 13 frames are about 0.22 s, just past the 0.2 s at which the field is put back. The wait
  // itself lasts 0.4 s, so input stays closed until the 15 frames further down have run.
  player.RunFrames(13);
  EXPECT_EQ(pm->step, 0);
  EXPECT_EQ(pm->playCode, "");
  EXPECT_FALSE(pm->Get_IsOnSwitchGimmick(PM::purple));
  EXPECT_EQ(CharaPos(0), eng::Vec3(0, 1, 0));
  // The destination has to go back together with the position, or the character would keep the
  // target of a move made before the reset.
  EXPECT_EQ(cm->useChara[0]->moveToPos, eng::Vec3(0, 1, 0));
  EXPECT_FALSE(pm->isRunning_Reset);
  player.RunFrames(15);
  EXPECT_EQ(pm->playCondition, PM::canAction);
  Input("mf");
  EXPECT_EQ(pm->playCode, "mf,");
}

TEST_F(ControllerTest, MissShowsTheBannerThenResetsWithThePlayCodeCleared) {
  ASSERT_TRUE(Open("ctl_corridor"));
  Input("mf,mf");
  eng::Object* banner = eng::Scene::Find("Canvas")->FindChild("puzzleMiss");
  pm->Miss();
  EXPECT_EQ(coreManager::recordCounts[coreManager::puzzleCount_miss], 1);
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_EQ(pm->playCondition, PM::wait);
  EXPECT_FLOAT_EQ(pm->condition_waitTime, 1.0f);
  // After 59 frames, about 0.98 s, the banner is still up and the steps are untouched. Two more
  // frames pass 1 s and hide it, and only then does the 0.2 s delay of the reset begin, which the
  // 13 frames after that cover.
  player.RunFrames(59);
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_EQ(pm->step, 2);
  player.RunFrames(2);
  EXPECT_FALSE(banner->activeSelf());
  player.RunFrames(13);
  EXPECT_EQ(pm->step, 0);
  EXPECT_EQ(pm->playCode, "");
  EXPECT_EQ(CharaPos(0), eng::Vec3(0, 1, 0));
  ASSERT_TRUE(player.RunUntil([&] { return pm->playCondition == PM::canAction; }, 60));
}

TEST_F(ControllerTest, ExitSavesTheCountersOnceAndLeavesForTheStageSelect) {
  ASSERT_TRUE(Open("ctl_corridor"));
  Input("mf,mf");
  const int moves = coreManager::recordCounts[coreManager::moveCount_kolu];
  ASSERT_EQ(moves, 2);
  pm->Exit();
  EXPECT_EQ(eng::Prefs::GetInt("saveData_recordCount_0"), moves);
  // The counters are numbered from 0 to 25, so the last key being present shows that the save ran
  // to the end of the list.
  EXPECT_TRUE(eng::Prefs::HasKey("saveData_recordCount_25"));
  EXPECT_EQ(pm->cameraManager->cameraMode, puzzleCamera::exitStage);
  auto* scenes = eng::Scene::Find("sceneManager")->GetComponent<sceneManager>();
  EXPECT_EQ(scenes->lastJumpScene, sceneManager::SCENE_NAME_CODE_stageSelectScene);
  // A changed counter makes a second save visible: had the second press saved again, the stored
  // value would be 99 instead of 2.
  coreManager::recordCounts[coreManager::moveCount_kolu] = 99;
  pm->Exit();  // a second press is absorbed
  EXPECT_EQ(eng::Prefs::GetInt("saveData_recordCount_0"), moves);
}

TEST_F(ControllerTest, NextStageButtonMovesOnOnce) {
  ASSERT_TRUE(Open("ctl_corridor"));
  // The stage starts as 0. Two presses that both counted would lead to stage 2, so an ID of 1
  // shows that the second one was ignored.
  pm->PushNextStagebutton();
  pm->PushNextStagebutton();
  EXPECT_EQ(coreManager::stageID(), 1);
  auto* scenes = eng::Scene::Find("sceneManager")->GetComponent<sceneManager>();
  EXPECT_EQ(scenes->lastJumpScene, sceneManager::SCENE_NAME_CODE_puzzleScene);
}

TEST_F(ControllerTest, SameInputAndSeedGiveTheSameTurnHashes) {
  std::vector<uint64_t> runs[2];
  for (auto& hashes : runs) {
    puzzleHeadlessPlayer::Options options;
    options.seed = 7;
    // The callback is set before Open so that no turn is missed, and it is replaced on each pass
    // so that each run fills its own list.
    player.onTurn = [&hashes](int, uint64_t hash) { hashes.push_back(hash); };
    ASSERT_TRUE(Open("ctl_twoChara", options));
    Input("mr,cc,ml,ml");
  }
  // Four actions give three hashes because the character change "cc" does not end a turn.
  EXPECT_EQ(runs[0].size(), 3u);
  EXPECT_EQ(runs[0], runs[1]);
  // Without this check, a hash that ignored the state of the puzzle would pass the comparison
  // above.
  EXPECT_NE(runs[0][0], runs[0][1]);
}

}  // namespace
}  // namespace testing_puzzle
