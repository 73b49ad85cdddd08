// Graded hints in a real puzzle scene: the next action shown, played for the
// player, the whole path; from the solver first, else from the stage's
// solution while the attempt is on it; nothing of the search is left behind.
// What a hinted clear saves and sends: tests/puzzle/clear_test.cpp.
#include "controlsTestSupport.h"
#include "engine/core/time.h"
#include "puzzle/puzzleHint.h"
#include "puzzle/puzzleUndo.h"
#include "puzzle/turnSnapshot.h"
#include "ui/puzzle/hintView.h"
#include "ui/puzzle/tutorialText.h"

namespace testing_controls {
namespace {

using eng::Key;
using Grade = puzzleHint::Grade;

class HintTest : public ControlsTest {
 protected:
  puzzleHint* Hint() { return eng::Scene::FindComponentOn<puzzleHint>("puzzleHint"); }
  // The search's budget is a player's wait; a slow (sanitizer) build gets longer.
  ::testing::AssertionResult OpenAtRest(const std::string& fixture, double searchSeconds = 60) {
    auto opened = Open(fixture);
    if (!opened) return opened;
    Frame();
    Hint()->searchSeconds = searchSeconds;
    return opened;
  }
  void Act(const std::string& action) {
    ASSERT_TRUE(player.Act(action)) << action;
    ASSERT_TRUE(player.Settle());
    Frame();
  }
  // The hint key, the frame the hint is worked out in, and what it played.
  void PressHint() {
    Tap(Key::h);
    Frame();
    ASSERT_TRUE(player.Settle());
    Frame();
  }
  turnSnapshot Now() {
    turnSnapshot s;
    EXPECT_TRUE(player.Capture(s));
    return s;
  }
  eng::Vec3 Operated() const { return cm->operatingChara->object()->position(); }
};

TEST_F(HintTest, TheGradesShowTheNextCellPlayItAndShowTheWay) {
  ASSERT_TRUE(OpenAtRest("ctl_corridor"));
  const turnSnapshot before = Now();
  const auto counts = coreManager::recordCounts;
  const int turnEnds = pm->turnEndCount;
  const eng::Vec3 start = Operated();
  PressHint();
  EXPECT_EQ(Hint()->grade(), Grade::next);
  EXPECT_EQ(hintView::CaptionOf(*Hint()), hintView::nextCell);
  ASSERT_EQ(Hint()->plan().size(), 12u);
  ASSERT_EQ(Hint()->cells().size(), 12u);
  EXPECT_EQ(Hint()->from(), start);
  EXPECT_EQ(Hint()->cells().front(), start + eng::Vec3(0, 0, 1));
  EXPECT_EQ(Hint()->cells().back(), start + eng::Vec3(0, 0, 12));
  // Working the hint out played nothing for good: the turn, the counters, the clear.
  EXPECT_EQ(Now().RuleHash(), before.RuleHash());
  EXPECT_EQ(pm->playCode, "");
  EXPECT_EQ(coreManager::recordCounts, counts);
  EXPECT_EQ(pm->turnEndCount, turnEnds);
  EXPECT_FALSE(pm->isClear());
  EXPECT_TRUE(pm->isHintUsed);

  PressHint();
  EXPECT_EQ(Hint()->grade(), Grade::played);
  EXPECT_EQ(hintView::CaptionOf(*Hint()), hintView::played);
  EXPECT_EQ(pm->playCode, "mf,");
  EXPECT_EQ(pm->step, 1);
  EXPECT_EQ(Hint()->from(), start + eng::Vec3(0, 0, 1));
  EXPECT_TRUE(Hint()->IsShowing());
  PressHint();
  EXPECT_EQ(Hint()->grade(), Grade::path);
  EXPECT_EQ(hintView::CaptionOf(*Hint()), hintView::path);
  EXPECT_EQ(Hint()->cells().size(), 11u);
  // After the whole path the grades start over; the player's own move ends the showing.
  PressHint();
  EXPECT_EQ(Hint()->grade(), Grade::next);
  ASSERT_NO_FATAL_FAILURE(Act("mf"));
  EXPECT_FALSE(Hint()->IsShowing());
  EXPECT_EQ(hintView::CaptionOf(*Hint()), hintView::kCaptions);
  // The action the hint played is the player's: undo takes it back like any other.
  auto* undo = eng::Scene::FindComponentOn<puzzleUndo>("puzzleUndo");
  ASSERT_TRUE(undo->Undo());
  ASSERT_TRUE(undo->Undo());
  EXPECT_EQ(pm->playCode, "");
  EXPECT_EQ(Now().RuleHash(), before.RuleHash());
}

// Where the path comes from: the solver when it finds a clear in its time,
// else the stage's solution while the attempt is on it, else none. The first
// grade's caption follows the next action.
TEST_F(HintTest, ThePathComesFromTheSolverElseTheSolution) {
  const double kNoTime = 1e-9;  // the solver gives up before its first state
  struct Case {
    const char* fixture;
    double seconds;
    const char* before;  // the player's own actions first
    const char* plan;    // "": no path; nullptr: any of `actions` actions
    size_t actions;
    hintView::Caption caption;
  } cases[] = {
      // The solver's way is shorter than the solution, which changes after a step.
      {"ctl_twoChara", 60, "", "mr,mf", 2, hintView::nextCell},
      {"ctl_twoChara", kNoTime, "", "mr,cc,ml,ml", 4, hintView::nextCell},
      {"ctl_twoChara", kNoTime, "mr", "cc,ml,ml", 3, hintView::changeFirst},
      // Off the solution only the solver knows the way on: back across and on.
      {"ctl_corridor", 60, "mr", nullptr, 13, hintView::nextCell},
      {"ctl_corridor", kNoTime, "mr", "", 0, hintView::noPath},
      {"solve_lever", 60, "", "sgre,mr,mr,mr,mr", 5, hintView::pressButton},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " after \"" + c.before + "\", " +
                 std::to_string(c.seconds) + " s");
    ASSERT_TRUE(OpenAtRest(c.fixture, c.seconds));
    std::vector<std::string> before;
    ASSERT_TRUE(puzzleHeadlessPlayer::ParseInput(c.before, before, nullptr));
    for (const std::string& a : before) ASSERT_NO_FATAL_FAILURE(Act(a));
    const turnSnapshot turn = Now();
    PressHint();
    std::string plan;
    for (const std::string& a : Hint()->plan()) plan += (plan.empty() ? "" : ",") + a;
    EXPECT_EQ(Hint()->plan().size(), c.actions) << plan;
    if (c.plan) EXPECT_EQ(plan, c.plan);
    EXPECT_EQ(hintView::CaptionOf(*Hint()), c.caption);
    EXPECT_EQ(Hint()->noPath(), plan.empty());
    EXPECT_EQ(Now().RuleHash(), turn.RuleHash());
    if (c.caption == hintView::changeFirst) {
      // The cell shown is the other character's.
      EXPECT_EQ(Hint()->cells().front(), cm->useChara[1]->object()->position());
    }
    if (c.caption == hintView::pressButton) {
      // Used from where the character stands; the second press throws the lever.
      EXPECT_EQ(Hint()->cells().front(), Operated());
      PressHint();
      EXPECT_TRUE(pm->Get_IsOnSwitchGimmick(PM::red));
      EXPECT_EQ(pm->step, 0);
    }
  }
}

// Two steps before the ball rolls along kolu's row: the search plays into the
// miss on many branches, and none of it reaches the attempt afterwards.
TEST_F(HintTest, ASearchThroughMissesLeavesNoMissBehind) {
  ASSERT_TRUE(OpenAtRest("event_rollingBall"));
  for (int i = 0; i < 4; ++i) {
    ASSERT_NO_FATAL_FAILURE(Act("mr"));
    ASSERT_NO_FATAL_FAILURE(Act("ml"));
  }
  const turnSnapshot turn = Now();
  PressHint();
  ASSERT_FALSE(Hint()->plan().empty());
  Frames(3 * 60);
  EXPECT_EQ(Now().RuleHash(), turn.RuleHash());
  EXPECT_EQ(pm->missCount, 0);
  EXPECT_EQ(pm->step, 8);
  EXPECT_EQ(pm->playCondition, PM::canAction);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(HintTest, NoHintWhileTheGamePlaysItself) {
  ASSERT_TRUE(OpenAtRest("ctl_corridor"));
  cm->StartAutoPlay();
  Frames(60);
  EXPECT_FALSE(Hint()->CanHint());
  Tap(Key::h);
  Frame();
  EXPECT_EQ(Hint()->grade(), Grade::none);
  EXPECT_FALSE(pm->isHintUsed);
}

// Every caption in every language: a missing line would show an empty panel.
TEST(HintTexts, EveryCaptionInEveryLanguage) {
  const tutorialText::Pages pages = tutorialText::Load("texts/hint.txt");
  for (const tutorialText::Page& page : pages) {
    EXPECT_FALSE(page.title.empty());
    EXPECT_EQ(page.lines.size(), static_cast<size_t>(hintView::kCaptions)) << page.title;
  }
}

}  // namespace
}  // namespace testing_controls
