// Character movement on small fields: runs and their turn timing, climbs,
// the other character, the high-drop warning, falls and their counters.
#include <gtest/gtest.h>

#include <cmath>

#include "charaField.h"
#include "core/coreManager.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaEffect.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"
#include "ui/puzzle/puzzleCharaCanvasEffect.h"

using eng::Vec3;

namespace {

int Count(coreManager::RecordCountType t) {
  return coreManager::recordCounts[t];
}

// Walks the operated character one cell, pressing again when a high drop warns.
void WalkOff(charaField& f, const char* direction) {
  // The first press either starts the move or only raises the warning. In the second case one
  // frame passes and the same press is repeated, so callers need not know how deep the drop is.
  f.cm->PushButton_Move(direction);
  if (f.cm->operatingChara->isFallPinch) {
    f.Frames(1);
    f.cm->PushButton_Move(direction);
  }
}

// Frames a run of one cell travels: one cell at moveSpeed 6 x 1.5 units per second.
int RunFrames() {
  // At 60 frames per second this is 9 / 60 = 0.15 cells a frame.
  const float perFrame = 6.0f * puzzleCharaBase::moveSpeedRate * eng::Time::FixedFrameTime();
  // Six frames cover 0.9 of the cell and a seventh covers the rest, so 1 / 0.15 = 6.67 is rounded
  // up to 7.
  return static_cast<int>(std::ceil(1.0f / perFrame));
}

TEST(CharaMove, OneCellRunEndsItsTurnWhenItArrives) {
  charaField f;
  f.Floor(0, 0, 0, 1);
  f.Place(0, {0, 1, 0});
  f.Begin();
  // The press is made between frames, so the turn start it triggers carries this same frame
  // number.
  const long long pressFrame = eng::Time::frameCount();
  f.cm->PushButton_Move("forward");

  // Accepted: recorded, counted and the turn opened before any motion.
  EXPECT_EQ(f.pm->playCode, "mf,");
  EXPECT_EQ(f.pm->step, 1);
  EXPECT_EQ(Count(coreManager::moveCount_kolu), 1);
  ASSERT_EQ(f.probe->turnStartFrames.size(), 1u);
  EXPECT_EQ(f.probe->turnStartFrames[0], pressFrame);

  const int arrive = f.FramesUntil([&] { return f.Pos(0) == Vec3(0, 1, 1); });
  EXPECT_EQ(arrive, RunFrames());
  EXPECT_EQ(RunFrames(), 7);  // about 0.11 s at 60 frames per second
  EXPECT_TRUE(f.probe->turnEndFrames.empty());
  f.Frames(1);  // the frame after arrival notices it and ends the turn
  ASSERT_EQ(f.probe->turnEndFrames.size(), 1u);
  // Seven frames of travel and one to notice the arrival put the turn end eight frames after the
  // press.
  EXPECT_EQ(f.probe->turnEndFrames[0] - pressFrame, RunFrames() + 1);
  EXPECT_FALSE(f.cm->IsCharaRunning());
  EXPECT_EQ(f.Chara(0)->onBlockName, "stage");
}

// The run ends its turn at the edge, and the fall follows as a separate motion. Landing must add
// neither a second turn end nor a second step, only one fallen cell.
TEST(CharaMove, FallAfterARunStartsWithinTenFramesAndEndsNoTurn) {
  charaField f;
  f.Block({0, 0, 0});
  f.Block({0, -1, 1});  // one cell lower ahead
  f.Place(0, {0, 1, 0});
  f.Begin();
  f.cm->PushButton_Move("forward");
  f.FramesUntil([&] { return !f.probe->turnEndFrames.empty(); });
  const long long turnEnd = f.probe->turnEndFrames[0];
  f.FramesUntil([&] { return f.Chara(0)->isFall; }, 10);
  EXPECT_TRUE(f.Chara(0)->isFall);
  EXPECT_LE(eng::Time::frameCount() - turnEnd, 10);
  f.Settle();
  EXPECT_EQ(f.Pos(0), Vec3(0, 0, 1));
  EXPECT_EQ(f.probe->turnEndFrames.size(), 1u);
  EXPECT_EQ(f.pm->step, 1);
  EXPECT_EQ(Count(coreManager::fallCount_kolu), 1);
  EXPECT_EQ(f.Animator(0)->currentState(), "step");
}

struct ClimbCase {
  int wallHeight;
  Vec3 endPos;
  int steps;
  const char* playCode;
};

class CharaClimb : public ::testing::TestWithParam<ClimbCase> {};

// A wall of one cell lifts the character from y = 1 to y = 2 and costs a step. A wall of two cells
// only turns it: no step, no code, no turn end. `steps` therefore also serves as the expected
// number of turn ends.
TEST_P(CharaClimb, OneCellIsClimbedTwoCellsOnlyTurn) {
  const ClimbCase& c = GetParam();
  charaField f;
  f.Floor(0, 0, 1, 0);
  for (int y = 1; y <= c.wallHeight; ++y) f.Block({1, y, 0});
  f.Place(0, {0, 1, 0});
  f.Begin();
  f.cm->PushButton_Move("right");
  f.Settle();
  EXPECT_EQ(f.Pos(0), c.endPos);
  EXPECT_EQ(f.pm->step, c.steps);
  EXPECT_EQ(f.pm->playCode, c.playCode);
  EXPECT_EQ(f.probe->turnEndFrames.size(), static_cast<size_t>(c.steps));
  // Either way the character now faces the wall (+X, heading 90).
  EXPECT_EQ(f.Chara(0)->lookAtVec, Vec3(1, 0, 0));
  EXPECT_NEAR(f.Chara(0)->angleY, 90.0f, 1e-3f);
  EXPECT_NEAR(f.Chara(0)->object()->forward().x, 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Walls, CharaClimb,
                         ::testing::Values(ClimbCase{1, {1, 2, 0}, 1, "mr,"},
                                           ClimbCase{2, {0, 1, 0}, 0, ""}));

// `onBlockName` is what the operated character stands on at the end; "null" belongs to the case
// where it never left its start cell.
struct OtherCharaCase {
  const char* name;
  bool blockAboveOther;
  Vec3 endPos;
  const char* onBlockName;
  int steps;
};

class CharaOther : public ::testing::TestWithParam<OtherCharaCase> {};

// The other character acts like a wall of one cell: it is climbed if the cell above it is free and
// otherwise stops the move without a step.
TEST_P(CharaOther, TheOtherCharacterBlocksAndCanBeClimbed) {
  const OtherCharaCase& c = GetParam();
  charaField f(2);
  f.Floor(0, 0, 0, 1);
  // Fills (0, 2, 1), the cell the climber would have to stand in.
  if (c.blockAboveOther) f.Block({0, 2, 1});
  f.Place(0, {0, 1, 0});
  f.Place(1, {0, 1, 1});
  f.Begin();
  f.cm->PushButton_Move("forward");
  f.Settle();
  EXPECT_EQ(f.Pos(0), c.endPos);
  EXPECT_EQ(f.Pos(1), Vec3(0, 1, 1));  // never pushed or entered
  EXPECT_EQ(f.Chara(0)->onBlockName, c.onBlockName);
  EXPECT_EQ(f.pm->step, c.steps);
  if (c.steps > 0) {
    EXPECT_EQ(f.Animator(1)->currentState(), "catch");
    EXPECT_EQ(f.Animator(0)->currentState(), "onChara");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CharaOther,
    ::testing::Values(OtherCharaCase{"climbsOntoIt", false, {0, 2, 1}, "chara", 1},
                      OtherCharaCase{"blockedAboveIt", true, {0, 1, 0}, "null", 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct PinchCase {
  const char* name;
  bool autoPlay;
  int framesBeforeSecondPress;  // -1: no second press
  bool walksOff;
};

class CharaHighDrop : public ::testing::TestWithParam<PinchCase> {};

// The first press only warns: the target, step, code and turn list stay as they were. A second
// press within the second walks off, while a later one counts as a new first press and warns
// again. Under auto play the first press walks off at once.
TEST_P(CharaHighDrop, WarnsFirstAndWalksOffWithinOneSecond) {
  const PinchCase& c = GetParam();
  charaField f;
  f.Block({0, 0, 0});
  // The top of this block is at standing height y = -1, two below the start at y = 1.
  f.Block({0, -2, 1});  // two cells lower ahead
  f.Place(0, {0, 1, 0});
  f.Begin();
  // Only the flag is set and no playback is started, so the test still makes the press itself.
  f.cm->isAutoPlay = c.autoPlay;
  f.cm->PushButton_Move("forward");
  if (!c.autoPlay) {
    EXPECT_TRUE(f.Chara(0)->isFallPinch);
    EXPECT_EQ(f.Chara(0)->moveToPos, Vec3(0, 1, 0));
    EXPECT_EQ(f.pm->step, 0);
    EXPECT_EQ(f.pm->playCode, "");
    EXPECT_TRUE(f.probe->turnStartFrames.empty());
    EXPECT_EQ(f.Animator(0)->currentState(), "highFallPinch");
    auto* overlay = f.Chara(0)->puzzleCharaEffect->canvasEffectScript;
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->object()
                  ->FindChild("highFallPinch")
                  ->GetComponent<eng::Animator>()
                  ->currentState(),
              "Open");
    f.Frames(c.framesBeforeSecondPress);
    f.cm->PushButton_Move("forward");
  }
  f.Settle();
  if (c.walksOff) {
    EXPECT_EQ(f.Pos(0), Vec3(0, -1, 1));
    EXPECT_EQ(f.pm->step, 1);
    // The drop from y = 1 to y = -1 is two cells, which auto play does not count.
    EXPECT_EQ(Count(coreManager::fallCount_kolu), c.autoPlay ? 0 : 2);
  } else {
    EXPECT_EQ(f.Pos(0), Vec3(0, 1, 0));
    EXPECT_EQ(f.pm->step, 0);
    EXPECT_TRUE(f.Chara(0)->isFallPinch);
  }
}

// One second is 60 frames, so 58 and 62 lie just on either side of the limit.
INSTANTIATE_TEST_SUITE_P(Cases, CharaHighDrop,
                         ::testing::Values(PinchCase{"secondPressSoon", false, 30, true},
                                           PinchCase{"secondPressJustInTime", false, 58, true},
                                           PinchCase{"secondPressTooLateWarnsAgain", false, 62,
                                                     false},
                                           PinchCase{"autoPlayNeverWarns", true, -1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class CharaFallDepth : public ::testing::TestWithParam<int> {};

// The landing block lies at y = -depth, so the character comes to rest at 1 - depth and the fall
// counter grows by `depth`. A fall off the field adds a miss instead and no fallen cells.
TEST_P(CharaFallDepth, FallsOneToNineCellsDeeperIsOffTheField) {
  const int depth = GetParam();
  charaField f;
  f.Block({0, 0, 0});
  f.Block({0, static_cast<float>(-depth), 1});  // `depth` free cells below the cell ahead
  f.Place(0, {0, 1, 0});
  f.Begin();
  // Depth 1 goes on the first press, while deeper drops warn first; the helper covers both.
  WalkOff(f, "forward");
  f.Settle();
  const bool falls = depth <= 9;
  // Deeper than nine cells nothing catches it: out of sight and a miss, never on air.
  EXPECT_EQ(f.Pos(0).y < 1 - 9, !falls);
  if (falls) EXPECT_EQ(f.Pos(0), Vec3(0, 1 - depth, 1));
  EXPECT_EQ(Count(coreManager::fallCount_kolu), falls ? depth : 0);
  EXPECT_EQ(Count(coreManager::puzzleCount_miss), falls ? 0 : 1);
  EXPECT_EQ(f.Chara(0)->onBlockName, falls ? "stage" : "null");
}

// The upper bound is excluded, so the depths are 1 to 10 and only 10 goes off the field.
INSTANTIATE_TEST_SUITE_P(Depths, CharaFallDepth, ::testing::Range(1, 11));

// `chara` is the ID that walks off; `kolu` and `sefi` are the fallen cells expected on each
// counter.
struct FallCounterCase {
  int chara;
  bool autoPlay;
  int kolu, sefi;
};

class CharaFallCounter : public ::testing::TestWithParam<FallCounterCase> {};

TEST_P(CharaFallCounter, TheFallingCharacterCountsItsCells) {
  const FallCounterCase& c = GetParam();
  charaField f(2);
  // The two drops are three columns apart, so neither character stands in the other's way. Each
  // lands at y = -2, three cells below its start at y = 1.
  for (int x : {0, 3}) {  // each character has a three-cell drop ahead
    f.Block({x, 0, 0});
    f.Block({x, -3, 1});
  }
  f.Place(0, {0, 1, 0});
  f.Place(1, {3, 1, 0});
  f.Begin();
  f.cm->isAutoPlay = c.autoPlay;
  // Character 0 is operated at the start, so one change is enough to reach character 1.
  if (c.chara == 1) f.cm->PushButton_Change();
  WalkOff(f, "forward");
  f.Settle();
  EXPECT_EQ(f.Pos(c.chara), Vec3(c.chara == 0 ? 0 : 3, -2, 1));
  EXPECT_EQ(Count(coreManager::fallCount_kolu), c.kolu);
  EXPECT_EQ(Count(coreManager::fallCount_sefi), c.sefi);
  EXPECT_EQ(Count(coreManager::moveCount_kolu), c.chara == 0 && !c.autoPlay ? 1 : 0);
  EXPECT_EQ(Count(coreManager::moveCount_sefi), c.chara == 1 && !c.autoPlay ? 1 : 0);
}

// The last case repeats the second under auto play: the fall itself is the same, but the fall and
// move counters stay at 0.
INSTANTIATE_TEST_SUITE_P(Cases, CharaFallCounter,
                         ::testing::Values(FallCounterCase{0, false, 3, 0},
                                           FallCounterCase{1, false, 0, 3},
                                           FallCounterCase{1, true, 0, 0}));

}  // namespace
