// The puzzle screen's counters: step digits, play time, the replay gauge and
// its saved speed, and the world-event countdown.
#include <unistd.h>

#include <filesystem>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/eventTurn.h"
#include "puzzle/replayGage.h"
#include "puzzle/stepCountManager.h"
#include "puzzleTestSupport.h"

namespace testing_puzzle {
namespace {

class DisplaysTest : public PuzzleTest {
 protected:
  stepCountManager* Counter() const {
    return eng::Scene::Find("stepCount")->GetComponent<stepCountManager>();
  }
  // The digits shown, highest first.
  std::string Shown() const {
    std::string out;
    // Index 0 is the units digit, so the loop starts from the top to build the number in reading
    // order. Hidden digits add nothing: 305 gives "305", with its inner zero still shown.
    for (int i = stepCountManager::kDigits - 1; i >= 0; --i) {
      if (Counter()->textObject[i]->activeSelf()) out += Counter()->text[i]->text;
    }
    return out;
  }
  replayGage* Gage() const { return cm->replayGage; }
  eventTurn* Countdown() const { return pm->eventTurn; }
};

TEST_F(DisplaysTest, StepDigitsHideLeadingZeros) {
  ASSERT_TRUE(Open("ctl_corridor"));
  struct Case {
    int step;
    const char* shown;
  };
  // The cases cover a lone zero, which must stay visible, zeros inside a number, and a count too
  // long for the display: 123456 loses its highest digit and shows as "23456".
  for (const Case& c : {Case{0, "0"}, Case{7, "7"}, Case{10, "10"}, Case{305, "305"},
                        Case{99999, "99999"}, Case{123456, "23456"}}) {
    pm->step = c.step;
    player.RunFrames(1);
    EXPECT_EQ(Shown(), c.shown) << c.step;
  }
}

TEST_F(DisplaysTest, DigitsAnimateOnlyOnFramesWhereTheCountChanged) {
  ASSERT_TRUE(Open("ctl_corridor"));
  eng::Animator* units = Counter()->textAniCon[0];
  pm->step = 12;
  player.RunFrames(1);
  // The baseline is read after the frame that drew 12, so the animation of that change is not
  // counted among the later ones.
  const int afterChange = units->stateEntries();
  player.RunFrames(5);
  EXPECT_EQ(units->stateEntries(), afterChange);
  pm->step = 0;  // a reset from 12 to 0 animates once
  player.RunFrames(3);
  EXPECT_EQ(units->stateEntries(), afterChange + 1);
}

TEST_F(DisplaysTest, TargetShowsTheStepCode) {
  ASSERT_TRUE(Open("ctl_corridor"));
  EXPECT_EQ(Counter()->targetStepText->text, "12");
  EXPECT_EQ(pm->targetStep, 12);
}

TEST_F(DisplaysTest, PlayTimeCountsFromTheFirstFrame) {
  ASSERT_TRUE(Open("ctl_corridor"));
  // WaitForPlay ran the 2 s opening: one count at start, one per second since.
  EXPECT_EQ(coreManager::recordCounts[coreManager::puzzleCount_playTime_sec], 3);
  // 61 frames are just over one second, so exactly one more count is due, from 3 to 4.
  player.RunFrames(61);
  EXPECT_EQ(coreManager::recordCounts[coreManager::puzzleCount_playTime_sec], 4);
}

TEST_F(DisplaysTest, SpeedButtonsSaveTheChoiceForLaterAttempts) {
  const std::string prefs =
      ::testing::TempDir() + "kolu_displays_speed_" + std::to_string(getpid()) + ".sqlite";
  // A store left from an earlier run could already hold a speed, and the check of the
  // fresh-install default below needs one without the key.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefs + suffix);
  puzzleHeadlessPlayer::Options options;
  options.prefsFile = prefs;
  ASSERT_TRUE(Open("ctl_corridor", options));
  EXPECT_EQ(Gage()->replaySpeed, 1) << "a fresh install replays at 0.4 s per action";
  Gage()->PushSpeedButton(2);
  // The stored number is not the button's index: speed 2 is saved as 1, while a store without the
  // key comes up at speed 1. Code that reads the key directly has to allow for this shift.
  EXPECT_EQ(eng::Prefs::GetInt("saveData_replaySpeed"), 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Gage()->replaySpeedChangeButtons[i]->FindChild("object/isActive")->activeSelf(),
              i == 2);
  }
  // Opening again on the same file shows that the choice comes from the store and also reaches the
  // button marks, not just the number.
  ASSERT_TRUE(Open("ctl_corridor", options));
  EXPECT_EQ(Gage()->replaySpeed, 2);
  EXPECT_TRUE(Gage()->replaySpeedChangeButtons[2]->FindChild("object/isActive")->activeSelf());
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefs + suffix);
}

TEST_F(DisplaysTest, GaugeFillsOneShareIn0125Seconds) {
  ASSERT_TRUE(Open("ctl_corridor"));
  // With four shares and a value of 1 the gauge stands at 0.25, and the next share takes it to
  // 0.5. Four frames, about 0.067 s, are roughly half of the 0.125 s fill; eight frames, about
  // 0.133 s, are past its end, so the value is exact again.
  Gage()->SetGageOption(4, 1);
  Gage()->GageNext();
  EXPECT_EQ(Gage()->value, 2);
  EXPECT_FLOAT_EQ(Gage()->gage->fillAmount, 0.25f) << "starts from the previous share";
  player.RunFrames(4);
  EXPECT_GT(Gage()->gage->fillAmount, 0.3f);
  EXPECT_LT(Gage()->gage->fillAmount, 0.5f);
  player.RunFrames(4);
  EXPECT_FLOAT_EQ(Gage()->gage->fillAmount, 0.5f);
}

TEST_F(DisplaysTest, CountdownCountsDownFiresAndStartsAgain) {
  ASSERT_TRUE(Open("ctl_corridor"));
  EXPECT_FALSE(Countdown()->object()->activeSelf()) << "no event, no countdown";
  Countdown()->OpenEventTurn(10, 0);
  EXPECT_EQ(Countdown()->turnText->text, "10");
  for (int turn = 1; turn <= 10; ++turn) {
    // The event must not be due at any count from 10 down to 1. It becomes due only once the tenth
    // call has brought the count to 0.
    EXPECT_FALSE(Countdown()->IsEventTurnAction());
    Countdown()->NextEventTurn();
    EXPECT_EQ(Countdown()->turnText->text, std::to_string(10 - turn));
  }
  EXPECT_TRUE(Countdown()->IsEventTurnAction());
  // 30 frames are 0.5 s, within the 0.7 s of shaking and resting at 0. The 15 that follow make
  // 0.75 s, by which time the count has started again.
  player.RunFrames(30);
  EXPECT_EQ(Countdown()->turnText->text, "0") << "0.2 s of shaking, then 0.5 s at 0";
  player.RunFrames(15);
  EXPECT_EQ(Countdown()->turnText->text, "10") << "back to the full count about 0.7 s later";
  EXPECT_EQ(Countdown()->eventTurnID, 0);
  EXPECT_EQ(Countdown()->aniCon->currentState(), "reset");
}

TEST_F(DisplaysTest, AResetDuringTheShakeStopsItAndShowsTheFullCount) {
  ASSERT_TRUE(Open("ctl_corridor"));
  Countdown()->OpenEventTurn(5, 0);
  const eng::Vec3 rest = Countdown()->object()->position();
  for (int turn = 0; turn < 5; ++turn) Countdown()->NextEventTurn();
  // Three frames are 0.05 s, so the reset falls in the middle of the 0.2 s shake.
  player.RunFrames(3);
  Countdown()->ResetEventTurn();
  EXPECT_EQ(Countdown()->turnText->text, "5");
  // A full second is longer than the 0.7 s that the interrupted sequence would have taken, so
  // anything still running from it would have had time to act.
  player.RunFrames(60);
  EXPECT_EQ(Countdown()->turnText->text, "5");
  // The shake offsets are at most 2 % of the screen width, and stop with the reset.
  EXPECT_LE(glm::distance(Countdown()->object()->position(), rest), 0.03f * 540);
}

}  // namespace
}  // namespace testing_puzzle
