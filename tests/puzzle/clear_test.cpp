// Clearing a stage: the perfect rule, the saved keys, the high-score rule,
// the ranking post (not after a hint), and the two replays that must neither
// save nor send.
#include <unistd.h>

#include <filesystem>

#include "engine/core/object.h"
#include "puzzle/block_goal_piece.h"
#include "puzzle/clearManager.h"
#include "puzzle/puzzleHint.h"
#include "puzzle/stepCountManager.h"
#include "puzzleTestSupport.h"
#include "ui/puzzle/stageClearMenu.h"

namespace testing_puzzle {
namespace {

// The trailing comma matches the form in which playCode is recorded ("mf" becomes "mf,"), so this
// one string serves both as the input and as the expected record. It stands for twelve one-cell
// moves, which take twelve steps.
const std::string kTwelveForward = "mf,mf,mf,mf,mf,mf,mf,mf,mf,mf,mf,mf,";

class ClearTest : public PuzzleTest {
 protected:
  // Tests that never call PrefsFile() leave prefsFile_ empty. Without the check, the loop would
  // build bare names such as "-wal" and try to remove them from the working directory.
  void TearDown() override {
    if (!prefsFile_.empty()) {
      for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefsFile_ + suffix);
    }
  }
  // The name joins the test name and the process id, so parallel test processes do not share a
  // store. Process ids come round again, so leftovers under the same name are deleted first.
  // SQLite may keep "-wal" and "-shm" files beside the database, and a stale one must not be read
  // with a new database.
  std::string PrefsFile() {
    prefsFile_ = ::testing::TempDir() + "kolu_clear_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                 std::to_string(getpid()) + ".sqlite";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefsFile_ + suffix);
    return prefsFile_;
  }
  stageClearMenu* Menu() const {
    return eng::Scene::Find("stageClearMenu")->GetComponent<stageClearMenu>();
  }
  // The clear menu shows the next-stage button only when stage 1 is open.
  static void OpenNextStage() { saveData::saveData_isPlayLockOpenAnimation[1] = true; }

  std::string prefsFile_;
};

TEST_F(ClearTest, PerfectRuleAtTargetAndOneOver) {
  struct Case {
    int target;
    bool perfect;
  };
  // The run takes 12 steps in both cases. A target of 12 is met exactly and is still perfect; a
  // target of 11 is exceeded by one and is not.
  for (const Case& c : {Case{12, true}, Case{11, false}}) {
    ASSERT_TRUE(Open("ctl_corridor"));
    // This has to follow Open, which gives the stage its own target of 12.
    pm->targetStep = c.target;
    Input(kTwelveForward);
    ASSERT_EQ(pm->playCondition, PM::clear) << "target " << c.target;
    EXPECT_EQ(pm->step, 12);
    EXPECT_TRUE(pm->isClear());
    EXPECT_EQ(eng::Prefs::GetInt("saveData_isClear0"), 1);
    EXPECT_EQ(eng::Prefs::GetInt("saveData_isPerfect0"), c.perfect ? 1 : 0);
    // GetInt gives 0 both for a stored 0 and for an absent key, so HasKey is needed to show that
    // an imperfect clear writes no key at all. The second case also depends on Open starting
    // without the key that the first case wrote.
    EXPECT_EQ(eng::Prefs::HasKey("saveData_isPerfect0"), c.perfect);
    auto* counter = eng::Scene::Find("stepCount")->GetComponent<stepCountManager>();
    EXPECT_EQ(counter->perfectEffectObjects[0]->activeSelf(), c.perfect);
    EXPECT_EQ(player.result().perfect, c.perfect);
  }
}

TEST_F(ClearTest, SavedKeysAfterAClear) {
  ASSERT_TRUE(Open("ctl_corridor"));
  Input(kTwelveForward);
  ASSERT_TRUE(player.result().cleared);
  EXPECT_EQ(eng::Prefs::GetInt("saveData_isClear0"), 1);
  EXPECT_EQ(eng::Prefs::GetInt("saveData_isPerfect0"), 1);
  EXPECT_EQ(eng::Prefs::GetInt("saveData_highScore0"), 12);
  EXPECT_EQ(eng::Prefs::GetString("saveData_highScorePlayCode0"), kTwelveForward);
  EXPECT_TRUE(saveData::saveData_isClear[0]);
  EXPECT_TRUE(saveData::saveData_isPerfect[0]);
  // Counters are saved only when the player leaves through the exit.
  EXPECT_FALSE(eng::Prefs::HasKey("saveData_recordCount_0"));
  EXPECT_FALSE(coreManager::isRecordCount()) << "counting stops at the clear";
  EXPECT_EQ(Menu()->openCount, 0) << "the player stops once the last move has arrived";
  // Input returns once the last move has arrived, so these 240 frames, 4 s at 60 frames per
  // second, cover the delay before the menu opens.
  player.RunFrames(4 * 60);
  EXPECT_EQ(Menu()->openCount, 1) << "the clear menu opened 4 s after the clear";
}

TEST_F(ClearTest, HighScoreKeepsAnEqualRecordAndTakesAFewerOne) {
  struct Case {
    int saved;  // 0: none yet
    bool replaced;
  };
  // The run scores 12. It replaces a saved 13 but not an equal 12, so the comparison is strict. A
  // 0 means that no record exists and must not count as an unbeatable best.
  for (const Case& c : {Case{0, true}, Case{12, false}, Case{13, true}}) {
    ASSERT_TRUE(Open("ctl_corridor"));
    // The marker "older" is what proves the equal case: the score reads 12 whether or not the
    // record was rewritten, and only the play code tells the two apart.
    if (c.saved) saveData::Save_HighScore_And_PlayCode(0, c.saved, "older");
    Input(kTwelveForward);
    ASSERT_EQ(pm->playCondition, PM::clear);
    EXPECT_EQ(saveData::Get_HighScore(0), c.replaced ? 12 : c.saved) << "saved " << c.saved;
    EXPECT_EQ(saveData::Get_HighScorePlayCode(0), c.replaced ? kTwelveForward : "older");
  }
}

// Sent unless in debug mode or after a hint; a hinted clear within the target
// is not perfect either, is marked, and keeps no best.
TEST_F(ClearTest, AClearIsSentToTheRankingUnlessInDebugModeOrHinted) {
  struct Case {
    bool debug, hinted;
  };
  for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.debug ? "debug" : c.hinted ? "hinted" : "plain");
    // A new recorder for each case starts with no bodies, so a post from the plain case cannot be
    // counted in the debug or hinted one.
    RankingRecorder ranking;
    puzzleHeadlessPlayer::Options options;
    options.rankingUrl = ranking.url();
    ASSERT_TRUE(Open("ctl_corridor", options));
    coreManager::SetIsDebug(c.debug);
    if (c.hinted) {
      auto* hint = eng::Scene::Find("puzzleHint")->GetComponent<puzzleHint>();
      hint->Press();
      // The press is given one frame to take effect, and the grade is asserted before any move is
      // made. Otherwise a hint that never opened would turn this into the plain case.
      player.RunFrames(1);
      ASSERT_EQ(hint->grade(), puzzleHint::Grade::next);
    }
    Input(kTwelveForward);
    ASSERT_EQ(pm->playCondition, PM::clear);
    EXPECT_EQ(eng::Prefs::GetInt("saveData_isClear0"), 1) << "saved in every case";
    EXPECT_EQ(saveData::Get_isStagePerfect_range(0, 0), !c.hinted);
    EXPECT_EQ(saveData::Get_isHintClear(0), c.hinted);
    // A score of 0 means that no best was kept, although the hinted run took the same 12 steps as
    // the plain one.
    EXPECT_EQ(saveData::Get_HighScore(0), c.hinted ? 0 : 12);
    if (!c.debug && !c.hinted) {
      ASSERT_TRUE(RunRealTime([&] { return ranking.bodies().size() == 1; }));
      EXPECT_NE(ranking.bodies()[0].find("Perfect:" + kTwelveForward), std::string::npos);
    } else {
      // There is no event to wait for when nothing should be sent. The condition is never true, so
      // this uses up the whole 0.3 s of real time and gives an unwanted post the chance to arrive.
      RunRealTime([] { return false; }, 0.3);
      EXPECT_TRUE(ranking.bodies().empty());
    }
  }
}

TEST_F(ClearTest, ReplayAfterAClearSavesAndSendsNothing) {
  RankingRecorder ranking;
  puzzleHeadlessPlayer::Options options;
  options.rankingUrl = ranking.url();
  ASSERT_TRUE(Open("ctl_corridor", options));
  OpenNextStage();
  Input(kTwelveForward);
  ASSERT_EQ(pm->playCondition, PM::clear);
  // The post of the first clear has to be in before the replay starts, so that a count of 1 at the
  // end can only mean that the replay added none.
  ASSERT_TRUE(RunRealTime([&] { return ranking.bodies().size() == 1; }));
  // A replay that saved would write the same values again, which could not be noticed. With the
  // keys deleted, any save shows up as a key that has come back.
  for (const char* key : {"saveData_isClear0", "saveData_isPerfect0", "saveData_highScore0",
                          "saveData_highScorePlayCode0"}) {
    eng::Prefs::DeleteKey(key);
  }
  const auto counts = coreManager::recordCounts;

  pm->PushReplayButton();
  EXPECT_EQ(pm->playCondition, PM::autoPlay);
  EXPECT_TRUE(pm->isRunningReplay);
  EXPECT_EQ(Menu()->replayButtonAnimation, stageClearMenu::close);
  pm->PushReplayButton();  // a second press is absorbed
  auto* clear = eng::Scene::Find("clearManager")->GetComponent<clearManager>();
  // Right after the press the goal piece still counts as taken. The field is put back only after a
  // short delay, which the next frames run through.
  ASSERT_TRUE(clear->goalPiece->isGet);
  // Thirteen frames are about 0.22 s: enough for the delayed reset to have acted, and early enough
  // that the replay has not yet taken its first step.
  player.RunFrames(13);
  EXPECT_EQ(pm->step, 0) << "the field is reset with the play code kept";
  EXPECT_EQ(CharaPos(0), eng::Vec3(0, 1, 0));
  EXPECT_FALSE(clear->goalPiece->isGet) << "the goal piece is back";
  EXPECT_TRUE(clear->goalPiece->getObject->activeSelf());
  ASSERT_TRUE(player.RunUntil([&] { return pm->step == 12; }, 60 * 30))
      << "the replay walks the recorded code again";
  // A step counts when its move begins, so step 12 is reached before the character arrives on the
  // goal. The clear therefore needs a wait of its own. Both frame limits are only upper bounds.
  ASSERT_TRUE(player.RunUntil([&] { return pm->playCondition == PM::clear; }, 60 * 10));
  EXPECT_EQ(pm->playCode, kTwelveForward) << "the play code is kept and not extended";
  EXPECT_FALSE(pm->isRunningReplay);
  EXPECT_EQ(Menu()->replayButtonAnimation, stageClearMenu::open);
  EXPECT_EQ(Menu()->nextStageButtonAnimation, stageClearMenu::open);
  EXPECT_EQ(Menu()->backButtonAnimation, stageClearMenu::open);
  RunRealTime([] { return false; }, 0.3);
  EXPECT_EQ(ranking.bodies().size(), 1u);
  for (const char* key : {"saveData_isClear0", "saveData_isPerfect0", "saveData_highScore0",
                          "saveData_highScorePlayCode0"}) {
    EXPECT_FALSE(eng::Prefs::HasKey(key)) << key;
  }
  EXPECT_EQ(coreManager::recordCounts, counts) << "nothing counted during the replay";
}

TEST_F(ClearTest, HighScoreReplayPlaysTheSavedCodeWithoutTheNextStageButton) {
  const std::string prefs = PrefsFile();
  puzzleHeadlessPlayer::Options options;
  options.prefsFile = prefs;
  ASSERT_TRUE(Open("ctl_corridor", options));
  Input(kTwelveForward);
  ASSERT_EQ(saveData::Get_HighScorePlayCode(0), kTwelveForward);

  RankingRecorder ranking;
  // The options still name the same prefs file, so this second opening finds the play code that
  // the first clear stored there.
  options.highScoreReplay = true;
  options.rankingUrl = ranking.url();
  ASSERT_TRUE(Open("ctl_corridor", options));
  // Stage 1 is opened on purpose: the next-stage button would also be missing for a locked stage,
  // and here its absence must come from the kind of replay alone.
  OpenNextStage();
  eng::Prefs::DeleteKey("saveData_isClear0");
  player.RunFrames(1);
  EXPECT_EQ(pm->playCondition, PM::autoPlay);
  // In a high-score replay isClear() already holds while playCondition is still autoPlay. The end
  // of the replay therefore has to be read from playCondition, as the wait below does.
  EXPECT_TRUE(pm->isClear());
  EXPECT_EQ(pm->playCode, kTwelveForward);
  ASSERT_TRUE(player.RunUntil([&] { return pm->playCondition == PM::clear; }, 60 * 30));
  EXPECT_EQ(pm->step, 12);
  EXPECT_EQ(CharaPos(0), eng::Vec3(0, 1, 12));
  EXPECT_EQ(Menu()->replayButtonAnimation, stageClearMenu::open);
  EXPECT_EQ(Menu()->nextStageButtonAnimation, stageClearMenu::none);
  EXPECT_EQ(Menu()->backButtonAnimation, stageClearMenu::open);
  RunRealTime([] { return false; }, 0.3);
  EXPECT_TRUE(ranking.bodies().empty());
  EXPECT_FALSE(eng::Prefs::HasKey("saveData_isClear0")) << "nothing saved";
}

}  // namespace
}  // namespace testing_puzzle
