// Graded hints in a real puzzle scene: the next cell, the action played for
// the player, the whole path; on the solution's path and off it (the solver's
// path); nothing of the search is left behind; a hinted clear is not perfect,
// is marked, and keeps no best.
#include "controlsTestSupport.h"
#include "puzzle/puzzleHint.h"
#include "puzzle/turnSnapshot.h"

namespace testing_controls {
namespace {

using eng::Key;
using Grade = puzzleHint::Grade;

class HintTest : public ControlsTest {
 protected:
  puzzleHint* Hint() { return eng::Scene::FindComponentOn<puzzleHint>("puzzleHint"); }
  ::testing::AssertionResult OpenAtRest(const std::string& fixture) {
    auto opened = Open(fixture);
    Frame();
    return opened;
  }
  void Act(const std::string& action) {
    ASSERT_TRUE(player.Act(action)) << action;
    ASSERT_TRUE(player.Settle());
    Frame();
  }
  // The hint key, and the frame the hint is worked out in.
  void PressHint() {
    Tap(Key::h);
    Frame();
  }
  turnSnapshot Now() {
    turnSnapshot s;
    EXPECT_TRUE(player.Capture(s));
    return s;
  }
};

TEST_F(HintTest, OnTheSolutionPathTheGradesShowPlayAndShowTheWay) {
  ASSERT_TRUE(OpenAtRest("ctl_corridor"));
  const turnSnapshot before = Now();
  const auto counts = coreManager::recordCounts;
  PressHint();
  EXPECT_EQ(Hint()->grade(), Grade::next);
  ASSERT_EQ(Hint()->plan().size(), 12u);
  ASSERT_FALSE(Hint()->cells().empty());
  const eng::Vec3 start = cm->operatingChara->object()->position();
  EXPECT_EQ(Hint()->cells().front(), start + eng::Vec3(0, 0, 1));
  // Working the hint out played nothing for good: the turn, the counters and the clear stay.
  const turnSnapshot after = Now();
  EXPECT_EQ(after.RuleHash(), before.RuleHash());
  EXPECT_EQ(after.playCode, "");
  EXPECT_EQ(coreManager::recordCounts, counts);
  EXPECT_FALSE(pm->isClear());
  EXPECT_TRUE(pm->isHintUsed);

  PressHint();
  EXPECT_EQ(Hint()->grade(), Grade::played);
  ASSERT_TRUE(player.Settle());
  Frame();
  EXPECT_EQ(pm->playCode, "mf,");
  EXPECT_EQ(pm->step, 1);
  PressHint();
  EXPECT_EQ(Hint()->grade(), Grade::path);
  EXPECT_EQ(Hint()->cells().size(), 11u);
  EXPECT_TRUE(Hint()->IsShowing());
  // After the whole path the grades start over; the player's own move ends the showing.
  PressHint();
  EXPECT_EQ(Hint()->grade(), Grade::next);
  for (int i = 0; i < 10; ++i) ASSERT_NO_FATAL_FAILURE(Act("mf"));
  ASSERT_TRUE(player.Act("mf"));
  ASSERT_TRUE(player.RunUntil([&] { return pm->playCondition == PM::clear; }, 120));
  // Cleared within the target, yet not perfect: a hint was used.
  EXPECT_EQ(pm->step, 12);
  const int id = coreManager::stageID();
  EXPECT_FALSE(saveData::Get_isStagePerfect_range(id, id));
  EXPECT_TRUE(saveData::Get_isStageClear(id));
  EXPECT_TRUE(saveData::Get_isHintClear(id));
  EXPECT_EQ(saveData::Get_HighScore(id), 0);
  EXPECT_FALSE(Hint()->IsShowing());
}

// Off the solution (kolu steps aside first), the solver finds the way on
// from the turn, and the search leaves the turn as it was.
TEST_F(HintTest, OffTheSolutionTheSolverFindsTheWay) {
  ASSERT_TRUE(OpenAtRest("ctl_corridor"));
  // The search's budget is a player's wait; a slow test machine gets longer.
  Hint()->searchSeconds = 60;
  ASSERT_NO_FATAL_FAILURE(Act("mr"));
  const turnSnapshot before = Now();
  PressHint();
  ASSERT_FALSE(Hint()->noPath());
  ASSERT_FALSE(Hint()->plan().empty());
  EXPECT_EQ(Hint()->plan().size(), 13u) << "twelve steps forward and one back across";
  EXPECT_EQ(Now().RuleHash(), before.RuleHash());
  EXPECT_EQ(pm->playCode, "mr,");
  EXPECT_EQ(pm->playCondition, PM::canAction);
}

TEST_F(HintTest, NoHintWhileTheGamePlaysItself) {
  ASSERT_TRUE(OpenAtRest("ctl_corridor"));
  cm->StartAutoPlay();
  Frames(60);
  EXPECT_FALSE(Hint()->CanHint());
  PressHint();
  EXPECT_EQ(Hint()->grade(), Grade::none);
  EXPECT_FALSE(pm->isHintUsed);
}

}  // namespace
}  // namespace testing_controls
