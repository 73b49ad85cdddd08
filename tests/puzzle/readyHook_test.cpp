// The puzzle's "ready for the next action" hook: when it holds, when its
// observers are told, and the headless player that acts on it.
#include "puzzleTestSupport.h"

namespace testing_puzzle {
namespace {

class ReadyHookTest : public PuzzleTest {
 protected:
  // Frames until the observer is told, at most `limit`.
  int FramesUntilTold(int limit = 120) {
    const int before = told;
    for (int f = 1; f <= limit; ++f) {
      player.RunFrames(1);
      if (told != before) return f;
    }
    return -1;
  }
  int told = 0;
};

TEST_F(ReadyHookTest, ToldOnceEachActionHasPlayedOutIncludingItsFallTest) {
  // kolu starts at (0, 1, 0) with a two-cell pillar ahead and free ground to the right.
  ASSERT_TRUE(Open("ctl_twoChara"));
  ASSERT_TRUE(pm->IsReadyForNextAction());
  pm->AddReadyObserver([this] { ++told; });
  cm->PushButton_Move("forward");
  EXPECT_TRUE(pm->IsReadyForNextAction()) << "the pillar only turns kolu";
  EXPECT_EQ(FramesUntilTold(30), -1) << "a refused move brings no call";

  cm->PushButton_Move("right");
  EXPECT_FALSE(pm->IsReadyForNextAction()) << "a pressed move has not begun yet";
  int turnEnd = 0;
  for (int f = 1; f <= 30 && pm->turnEndCount == 0; ++f) {
    player.RunFrames(1);
    EXPECT_FALSE(pm->IsReadyForNextAction()) << "frame " << f;
    turnEnd = f;
  }
  ASSERT_EQ(pm->turnEndCount, 1);
  EXPECT_LE(turnEnd, 8);
  // The arrival re-arms the fall test: it runs on the arriving frame and 9 more.
  EXPECT_EQ(FramesUntilTold(), 9);
  EXPECT_TRUE(pm->IsReadyForNextAction());
  EXPECT_EQ(FramesUntilTold(60), -1) << "told once, not on every ready frame";

  // A wait is not ready; its release is.
  pm->SetCondition_WaitTime(0.5f);
  EXPECT_FALSE(pm->IsReadyForNextAction());
  const int release = FramesUntilTold();
  EXPECT_GE(release, 30);
  EXPECT_LE(release, 32);
  EXPECT_EQ(told, 2);
}

TEST_F(ReadyHookTest, PlayerPressesWhenReadyAndNamesARefusedAction) {
  ASSERT_TRUE(Open("ctl_twoChara"));
  const int start = player.frames();
  player.PlayInput({"mf", "mr", "sgre", "cc"});
  const puzzleHeadlessPlayer::Result r = player.result();
  EXPECT_EQ(r.refused, (std::vector<int>{0, 2}));
  EXPECT_EQ(r.refusal, "action 0 \"mf\" cannot be taken: the character cannot go that way");
  EXPECT_EQ(r.playCode, "mr,cc,") << "the play goes on past a refused action";
  // One run of about 7 frames and its fall test, after the two frames the move
  // pad drops presses for after the refused one; nothing waits on the change.
  EXPECT_LE(player.frames() - start, 20);
  EXPECT_TRUE(pm->IsReadyForNextAction());
}

TEST_F(ReadyHookTest, StopAtRefusalPlaysNothingAfterIt) {
  puzzleHeadlessPlayer::Options options;
  options.stopAtRefusal = true;
  ASSERT_TRUE(Open("ctl_twoChara", options));
  player.PlayInput({"mr", "hgrep", "cc"});
  EXPECT_EQ(player.result().refused, std::vector<int>{1});
  EXPECT_EQ(player.result().refusal,
            "action 1 \"hgrep\" cannot be taken: no handle of that colour is next to a character");
  EXPECT_EQ(pm->playCode, "mr,");
}

}  // namespace
}  // namespace testing_puzzle
