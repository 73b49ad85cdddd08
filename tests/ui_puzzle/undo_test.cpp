// Undo and redo in a real puzzle scene, through the keys and buttons: one
// action at a time, the undoable retry, a miss, the clear of the path that
// reached the goal, the undo count, and no undo while the game plays itself.
#include "controlsTestSupport.h"
#include "engine/ui/button.h"
#include "puzzle/puzzleUndo.h"
#include "stage/puzzleData.h"
#include "ui/puzzle/undoButtons.h"

namespace testing_controls {
namespace {

using eng::InputEvent;
using eng::Key;

class UndoTest : public ControlsTest {
 protected:
  // Opens a fixture and gives the undo list a frame at rest, as a player's
  // first press never comes in the frame the controls open.
  ::testing::AssertionResult OpenAtRest(const std::string& fixture) {
    auto opened = Open(fixture);
    Frame();
    return opened;
  }
  puzzleUndo* Undo() { return eng::Scene::FindComponentOn<puzzleUndo>("puzzleUndo"); }
  undoButtons* Buttons() { return eng::Scene::FindComponentOn<undoButtons>("undoButtons"); }
  // Presses one action as the player would and lets the turn come to rest.
  void Act(const std::string& action) {
    ASSERT_TRUE(player.Act(action)) << action;
    ASSERT_TRUE(player.Settle());
    Frame();  // the undo list takes the turn
  }
  void Chord(std::initializer_list<Key> held, Key k) {
    for (Key h : held) eng::Input::Inject(InputEvent::KeyDown(h));
    Tap(k);
    for (Key h : held) eng::Input::Inject(InputEvent::KeyUp(h));
    Frames(2);
  }
  // The same turn: rule state, steps and play code (the looks' timers run on).
  static void ExpectSameTurn(const turnSnapshot& a, const turnSnapshot& b) {
    EXPECT_EQ(a.RuleHash(), b.RuleHash());
    EXPECT_EQ(a.step, b.step);
    EXPECT_EQ(a.playCode, b.playCode);
    EXPECT_EQ(a.missCount, b.missCount);
  }
  turnSnapshot Now() {
    turnSnapshot s;
    std::string why;
    EXPECT_TRUE(player.Capture(s, &why)) << why;
    return s;
  }
};

TEST_F(UndoTest, KeysStepBackAndForthOneActionAtATime) {
  ASSERT_TRUE(OpenAtRest("ctl_corridor"));
  std::vector<turnSnapshot> turns{Now()};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NO_FATAL_FAILURE(Act("mf"));
    turns.push_back(Now());
  }
  EXPECT_TRUE(Buttons()->undoButton->interactable);
  EXPECT_FALSE(Buttons()->redoButton->interactable);
  const int undosBefore = saveData::Get_UndoCount();
  Chord({}, Key::backspace);
  ExpectSameTurn(Now(), turns[2]);
  Chord({Key::ctrl}, Key::z);
  ExpectSameTurn(Now(), turns[1]);
  EXPECT_EQ(pm->step, 1);
  EXPECT_EQ(pm->playCode, "mf,");
  Chord({Key::ctrl}, Key::y);
  ExpectSameTurn(Now(), turns[2]);
  Chord({Key::ctrl, Key::shift}, Key::z);
  ExpectSameTurn(Now(), turns[3]);
  EXPECT_FALSE(Undo()->CanRedo());
  EXPECT_EQ(saveData::Get_UndoCount(), undosBefore + 2);
  // Plain Z stays the context key: it undoes nothing.
  Chord({}, Key::z);
  ExpectSameTurn(Now(), turns[3]);
  // A new action after an undo drops what could be redone.
  Chord({}, Key::backspace);
  EXPECT_TRUE(Undo()->CanRedo());
  ASSERT_NO_FATAL_FAILURE(Act("mf"));
  EXPECT_FALSE(Undo()->CanRedo());
  EXPECT_FALSE(Buttons()->redoButton->interactable);
}

TEST_F(UndoTest, TheRetryCanBeUndone) {
  ASSERT_TRUE(OpenAtRest("ctl_corridor"));
  ASSERT_NO_FATAL_FAILURE(Act("mf"));
  ASSERT_NO_FATAL_FAILURE(Act("mf"));
  const turnSnapshot before = Now();
  pm->PushResetButton();
  ASSERT_TRUE(player.Settle());
  Frame();
  EXPECT_EQ(pm->step, 0);
  Chord({}, Key::gamepadBack);
  ExpectSameTurn(Now(), before);
  EXPECT_EQ(pm->playCode, "mf,mf,");
}

// w0_event_open leaves a character in the open on a trigger turn: undo after
// the miss goes back to the turn before the action that ended in it.
TEST_F(UndoTest, UndoAfterAMissReturnsToTheTurnBeforeIt) {
  ASSERT_TRUE(OpenAtRest("w0_event_open"));
  std::vector<std::string> actions;
  std::string error;
  ASSERT_TRUE(puzzleHeadlessPlayer::ParseInput(
      puzzleData::GetPuzzleCode("a10_EVENT", puzzleData::answerCode), actions, &error));
  turnSnapshot beforeLast = Now();
  for (const std::string& a : actions) {
    beforeLast = Now();
    ASSERT_NO_FATAL_FAILURE(Act(a));
    if (pm->missCount > 0) break;
  }
  ASSERT_EQ(pm->missCount, 1);
  EXPECT_EQ(pm->step, 0);
  ASSERT_TRUE(Undo()->Undo());
  ExpectSameTurn(Now(), beforeLast);
  EXPECT_EQ(pm->missCount, 0);
}

// Back and forth before the goal: the clear saves the path that reached it.
TEST_F(UndoTest, TheClearJudgesThePathThatReachedTheGoal) {
  ASSERT_TRUE(OpenAtRest("ctl_corridor"));
  for (int i = 0; i < 11; ++i) ASSERT_NO_FATAL_FAILURE(Act("mf"));
  ASSERT_NO_FATAL_FAILURE(Act("mb"));
  ASSERT_TRUE(Undo()->Undo());
  ASSERT_TRUE(player.Act("mf"));
  ASSERT_TRUE(player.RunUntil([&] { return pm->playCondition == PM::clear; }, 120));
  std::string path;
  for (int i = 0; i < 12; ++i) path += "mf,";
  EXPECT_EQ(pm->playCode, path);
  EXPECT_EQ(pm->step, 12);
  EXPECT_EQ(saveData::Get_HighScorePlayCode(coreManager::stageID()), path);
  EXPECT_TRUE(saveData::Get_isStagePerfect_range(coreManager::stageID(), coreManager::stageID()));
  // The controls are gone with the clear, and so is undo.
  EXPECT_FALSE(Undo()->CanUndo());
}

TEST_F(UndoTest, NoUndoWhileTheSolutionPlaysItself) {
  ASSERT_TRUE(OpenAtRest("ctl_corridor"));
  ASSERT_NO_FATAL_FAILURE(Act("mf"));
  ASSERT_TRUE(Undo()->CanUndo());
  cm->StartAutoPlay();
  Frames(90);
  EXPECT_FALSE(Undo()->CanUndo());
  EXPECT_FALSE(Buttons()->undoButton->interactable);
  const int step = pm->step;
  Chord({}, Key::backspace);
  EXPECT_GE(pm->step, step);
}

}  // namespace
}  // namespace testing_controls
