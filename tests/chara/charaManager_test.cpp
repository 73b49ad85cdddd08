// The character manager: when move and change presses are taken, the change
// cycle, the ball rule, and auto play's elements and pacing.
#include <gtest/gtest.h>

#include "blocks/gimmick/block_ball.h"
#include "charaField.h"
#include "core/coreManager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"
#include "stage/blockManager.h"

using eng::Vec3;

namespace {

// `moves` is whether the press is carried out, `playCode` what it leaves recorded; the two differ
// for clear and autoPlay.
struct ConditionCase {
  const char* name;
  puzzleManager::condition condition;
  bool moves;
  const char* playCode;
};

class CharaManagerCondition : public ::testing::TestWithParam<ConditionCase> {};

// The condition is set after Begin, so the field's first frame still runs under canAction. Wait
// leaves position and step untouched, while clear and autoPlay move the character and count a step
// without recording a code.
TEST_P(CharaManagerCondition, MovesAreRefusedOnlyInWait) {
  const ConditionCase& c = GetParam();
  charaField f;
  f.Floor(0, 0, 0, 1);
  f.Place(0, {0, 1, 0});
  f.Begin();
  f.pm->playCondition = c.condition;
  f.cm->PushButton_Move("forward");
  f.Settle();
  EXPECT_EQ(f.Pos(0), c.moves ? Vec3(0, 1, 1) : Vec3(0, 1, 0));
  EXPECT_EQ(f.pm->step, c.moves ? 1 : 0);
  EXPECT_EQ(f.pm->playCode, c.playCode);  // only canAction records
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, CharaManagerCondition,
    ::testing::Values(ConditionCase{"canAction", puzzleManager::canAction, true, "mf,"},
                      ConditionCase{"wait", puzzleManager::wait, false, ""},
                      ConditionCase{"clear", puzzleManager::clear, true, ""},
                      ConditionCase{"autoPlay", puzzleManager::autoPlay, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A one-cell run takes seven frames, so the presses after two frames fall in the middle of it. The
// floor has a third cell, so a second move would have had room and would show in the end position.
TEST(CharaManager, APressWhileACharacterMovesIsIgnored) {
  charaField f;
  f.Floor(0, 0, 0, 2);
  f.Place(0, {0, 1, 0});
  f.Begin();
  f.cm->PushButton_Move("forward");
  f.Frames(2);
  f.cm->PushButton_Move("forward");
  f.cm->PushButton_Change();
  f.Settle();
  EXPECT_EQ(f.Pos(0), Vec3(0, 1, 1));
  EXPECT_EQ(f.pm->playCode, "mf,");
}

// The next index after 0 wraps back to 0, so the same character stays operated. The press is still
// recorded as "cc,", but it is no move: the step stays 0 and no turn starts.
TEST(CharaManager, WithOneCharacterTheChangeCyclesBackAndIsRecorded) {
  charaField f;
  f.Floor(0, 0, 0, 0);
  f.Place(0, {0, 1, 0});
  f.Begin();
  f.cm->PushButton_Change();
  EXPECT_EQ(f.cm->operatingCharaID, 0);
  EXPECT_EQ(f.cm->operatingChara, f.Chara(0));
  EXPECT_TRUE(f.Chara(0)->isOperating);
  EXPECT_EQ(f.pm->playCode, "cc,");
  EXPECT_EQ(f.pm->step, 0);
  EXPECT_TRUE(f.probe->turnStartFrames.empty());
}

// Each character has a free cell ahead, so the end positions show which of them took the move. The
// counter that rises must belong to the character that moved.
TEST(CharaManager, TheChangeSwitchesMarkersAndMovesTheOtherCharacter) {
  charaField f(2);
  f.Floor(0, 0, 1, 1);
  f.Place(0, {0, 1, 0});
  f.Place(1, {1, 1, 0});
  f.Begin();
  f.cm->PushButton_Change();
  EXPECT_EQ(f.cm->operatingChara, f.Chara(1));
  EXPECT_FALSE(f.Chara(0)->isOperating);
  EXPECT_TRUE(f.Chara(1)->isOperating);
  f.cm->PushButton_Move("forward");
  f.Settle();
  EXPECT_EQ(f.Pos(0), Vec3(0, 1, 0));
  EXPECT_EQ(f.Pos(1), Vec3(1, 1, 1));
  EXPECT_EQ(f.pm->playCode, "cc,mf,");
  EXPECT_EQ(coreManager::recordCounts[coreManager::moveCount_sefi], 1);
  EXPECT_EQ(coreManager::recordCounts[coreManager::moveCount_kolu], 0);
  EXPECT_EQ(f.cm->GetOperatingCharaID_FromOperatingChara(f.Chara(1)->object()), 1);
  EXPECT_EQ(f.cm->GetOperatingCharaID_FromOperatingChara(f.Chara(0)->object()), 0);
  // An object that is no character gives -1, which cannot be mistaken for a valid ID.
  EXPECT_EQ(f.cm->GetOperatingCharaID_FromOperatingChara(f.bm->object()), -1);
}

// Call this before Begin, since the manager's ballList is expected to hold the ball once Begin has
// run.
block_ball* AddBall(charaField& f, Vec3 cell) {
  eng::Object* o = eng::Object::Create("ball", f.bm->object());
  o->SetPosition(cell);
  o->AddComponent<eng::BoxCollider>();
  auto* ball = o->AddComponent<block_ball>();
  ball->blockName = "ball";
  return ball;
}

struct BallCase {
  const char* name;
  bool blockedBehind;
  bool inBubble;
  Vec3 charaEnd, ballEnd;
};

class CharaBall : public ::testing::TestWithParam<BallCase> {};

// The character starts at z = 0 with the ball at z = 1, so a push needs the cell at z = 2 to be
// free. A refused push leaves both where they were.
TEST_P(CharaBall, ABallIsPushedOnlyIntoAFreeCell) {
  const BallCase& c = GetParam();
  charaField f;
  f.Floor(0, 0, 0, 3);
  if (c.blockedBehind) f.Block({0, 1, 2});
  // With the cell above the ball filled, the character can only advance by pushing.
  f.Block({0, 2, 1});  // no climbing over the ball
  block_ball* ball = AddBall(f, {0, 1, 1});
  f.Place(0, {0, 1, 0});
  f.Begin();
  ASSERT_EQ(f.cm->ballList.size(), 1u);
  if (c.inBubble) f.Chara(0)->AddState(puzzleCharaBase::bubble, true);
  f.cm->PushButton_Move("forward");
  f.Settle();
  EXPECT_EQ(f.Pos(0), c.charaEnd);
  EXPECT_EQ(ball->object()->position(), c.ballEnd);
  // The ball starts at (0, 1, 1), so any other expected end cell means a push, and the gimmick
  // counter must then rise by one.
  const bool pushed = c.ballEnd != Vec3(0, 1, 1);
  EXPECT_EQ(coreManager::recordCounts[coreManager::gimmickCount_ball], pushed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CharaBall,
    ::testing::Values(BallCase{"freeBehind", false, false, {0, 1, 1}, {0, 1, 2}},
                      BallCase{"blockedBehind", true, false, {0, 1, 0}, {0, 1, 1}},
                      BallCase{"inBubble", false, true, {0, 1, 0}, {0, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CharaManager, APressWhileABallRollsIsIgnored) {
  charaField f;
  f.Floor(0, 0, 2, 2);
  block_ball* ball = AddBall(f, {2, 1, 0});
  f.Place(0, {0, 1, 0});
  f.Begin();
  // Shifting the target from (2, 1, 0) to (2, 1, 1) starts the roll without a character touching
  // the ball.
  ball->moveToPos += Vec3(0, 0, 1);  // set rolling by something else
  f.Frames(1);
  // A rolling ball counts as running too, which is why the press below is refused although the
  // cell ahead of the character is free.
  ASSERT_TRUE(f.cm->IsCharaRunning());
  f.cm->PushButton_Move("forward");
  f.Settle();
  EXPECT_EQ(f.Pos(0), Vec3(0, 1, 0));
  EXPECT_EQ(ball->object()->position(), Vec3(2, 1, 1));
}

struct AutoPlayCase {
  const char* code;
  size_t elements;
};

class CharaAutoPlay : public ::testing::TestWithParam<AutoPlayCase> {};

// Steps one frame at a time and looks for growth in the probe's list of turn starts. The gap
// between the last running frame and the next turn start is the pause being tested.
TEST_P(CharaAutoPlay, ReplaysEachElementAfterTheMotionAndAQuietTenthOfASecond) {
  const AutoPlayCase& c = GetParam();
  charaField f(2);
  f.Floor(0, 0, 1, 3);
  f.Place(0, {0, 1, 0});
  f.Place(1, {1, 1, 0});
  f.Begin();
  f.pm->playCode = c.code;
  f.pm->playCondition = puzzleManager::autoPlay;  // a replay: nothing is recorded again
  f.cm->StartAutoPlay();
  EXPECT_TRUE(f.cm->isAutoPlay);
  EXPECT_EQ(f.cm->actionCode.size(), c.elements);
  // Watch the turn starts: each comes after the previous travel plus > 0.1 s of stillness.
  std::vector<long long> moves;
  // Holds the last frame in which something was running; -1 means no motion yet, so the first turn
  // has no gap to check.
  long long lastStill = -1;
  for (int i = 0; i < 60 * 6; ++i) {
    const size_t before = f.probe->turnStartFrames.size();
    f.Frames(1);
    if (f.probe->turnStartFrames.size() > before) {
      if (lastStill >= 0) {
        // At 60 frames per second 0.1 s is six frames, so the next turn must start at least seven
        // frames after the last motion.
        EXPECT_GT(eng::Time::frameCount() - lastStill, 6);
      }
      moves.push_back(eng::Time::frameCount());
    }
    // Updated after the check above. If it came first, a turn already running in this frame would
    // be measured against itself and give a gap of 0.
    if (f.cm->IsCharaRunning()) lastStill = eng::Time::frameCount();
  }
  // The code holds three moves; the "cc" between them changes the character without starting a
  // turn.
  EXPECT_EQ(moves.size(), 3u);
  EXPECT_EQ(f.Pos(0), Vec3(0, 1, 2));
  EXPECT_EQ(f.Pos(1), Vec3(1, 1, 1));
  EXPECT_EQ(f.pm->playCode, c.code);
  EXPECT_EQ(coreManager::recordCounts[coreManager::moveCount_kolu], 0);
  EXPECT_EQ(coreManager::recordCounts[coreManager::moveCount_sefi], 0);
}

// The single move ends on a plain floor cell, so the playback runs out with no clear. It must log
// its end and leave the condition as it was.
TEST(CharaAutoPlay, APlaybackThatNeverClearedEndsWithoutAClear) {
  charaField f;
  f.Floor(0, 0, 0, 1);
  f.Place(0, {0, 1, 0});
  f.Begin();
  f.pm->playCode = "mf,";
  f.pm->playCondition = puzzleManager::canAction;  // a solution playback, not a replay
  // Capturing has to start before the playback so that its end message is kept.
  eng::Log::Capture(true);
  f.cm->StartAutoPlay();
  f.Frames(60 * 4);
  EXPECT_TRUE(eng::Log::CapturedContains("AutoPlayEnd"));
  eng::Log::Capture(false);
  EXPECT_EQ(f.Pos(0), Vec3(0, 1, 1));
  EXPECT_EQ(f.pm->playCondition, puzzleManager::canAction);
  EXPECT_FALSE(f.pm->isClear());
}

// Splitting at the commas leaves an empty last element after a trailing comma, so the first code
// gives five elements and the second four. Both must play the same three moves.
INSTANTIATE_TEST_SUITE_P(Codes, CharaAutoPlay,
                         ::testing::Values(AutoPlayCase{"mf,mf,cc,mf,", 5},
                                           AutoPlayCase{"mf,mf,cc,mf", 4}));

}  // namespace
