// The stage catalogue and its unlock rules.
#include <gtest/gtest.h>

#include "core/saveData.h"
#include "stage/puzzleData.h"

namespace {

using P = puzzleData;

// Samples rows at the edges of worlds and where codes are irregular. The world is id / 10, while
// shown numbers start at 1, so id 17 is "Puzzle 18"; from id 70 the count restarts with a star, so
// 74 is "★5". Numbers come back as text too.
TEST(PuzzleDataTest, DerivedColumns) {
  struct Row {
    int id;
    const char *world, *type, *code, *name, *idName, *bg;
  };
  const Row rows[] = {
      {0, "0", "puzzle", "a0", "Puzzle 01", "01", "world0"},
      {9, "0", "event", "a10_EVENT", "Event Puzzle 10", "10", "world0"},
      {17, "1", "puzzle", "b8", "Puzzle 18", "18", "world1"},
      {41, "4", "puzzle", "e11", "Puzzle 42", "42", "world4"},
      {60, "6", "puzzle", "g0_2", "Puzzle 61", "61", "world6"},
      {69, "6", "event", "g9_EVENT", "Event Puzzle 70", "70", "world6"},
      {70, "7", "puzzle", "sp1", "Puzzle ★1", "★1", "world7"},
      {74, "7", "puzzle", "sp0", "Puzzle ★5", "★5", "world7"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(P::GetPuzzleInfo(r.id, P::getWorldID), r.world) << r.id;
    EXPECT_EQ(P::GetPuzzleInfo(r.id, P::getType), r.type) << r.id;
    EXPECT_EQ(P::GetPuzzleInfo(r.id, P::getPuzzleCode), r.code) << r.id;
    EXPECT_EQ(P::GetPuzzleInfo(r.id, P::getName), r.name) << r.id;
    EXPECT_EQ(P::GetPuzzleInfo(r.id, P::getIDName), r.idName) << r.id;
    EXPECT_EQ(P::GetPuzzleInfo(r.id, P::getBGdesign), r.bg) << r.id;
    EXPECT_EQ(P::GetPuzzleInfo(r.id, P::getBGM), r.bg) << r.id;
    EXPECT_EQ(P::GetPuzzleInfo(r.id, P::getPlayStory), "null");
  }
  EXPECT_EQ(P::GetPuzzleInfo(9, P::getNeedClear), "7");
  EXPECT_EQ(P::GetPuzzleInfo(9, P::getNeedPerfect), "1");
  EXPECT_EQ(P::GetPuzzleInfo(70, P::getNeedClear), "-1");
}

// Valid ids run from 0 to 74. Outside them the world column answers "-1" and the name column
// "null", so a caller that converts the world to a number still gets one. An empty string is a
// different answer from "null": "a5" has no demo map text, whereas "b7" gets "null" for its step
// code.
TEST(PuzzleDataTest, OutOfRangeAnswers) {
  EXPECT_EQ(P::GetPuzzleInfo(75, P::getWorldID), "-1");
  EXPECT_EQ(P::GetPuzzleInfo(-1, P::getWorldID), "-1");
  EXPECT_EQ(P::GetPuzzleInfo(75, P::getName), "null");
  EXPECT_EQ(P::GetPuzzleInfo(0, 10), "null");
  EXPECT_EQ(P::GetPuzzleCode("a5", P::stageDemoMapCode), "");
  EXPECT_EQ(P::GetPuzzleCode("b7", P::stepCode), "null");
  EXPECT_EQ(P::GetPuzzleCode("a0", 3), "null");
  EXPECT_EQ(P::GetPuzzleCode("sp3", P::stepCode), "305");
}

TEST(PuzzleDataTest, QuotedSolutionsAndStageFiles) {
  EXPECT_EQ(P::GetPuzzleCode("a2", P::answerCode),
            "mf,mf,mf,mr,mr,cc,mr,mr,mr,mr,cc,mr,mr,mb,mb,mb,mb");
  // A fixture outside the table answers its own target and solution while registered.
  P::RegisterStageFile("fixture_x", {"mf,mf", 3, ""});
  EXPECT_EQ(P::GetPuzzleCode("fixture_x", P::stepCode), "3");
  EXPECT_EQ(P::GetPuzzleCode("fixture_x", P::answerCode), "mf,mf");
  // Registered entries outlive the test, so the fixture is removed again, and the lookup
  // afterwards must go back to "null".
  P::ForgetStageFile("fixture_x");
  EXPECT_EQ(P::GetPuzzleCode("fixture_x", P::stepCode), "null");
}

TEST(PuzzleDataTest, WorldsOpenByTheirOpeningStage) {
  saveData::ResetForTests();
  // With nothing cleared even world 0 is reported as not open, although stage 0 can be played from
  // the start, as the unlock test shows.
  EXPECT_FALSE(P::IsOpenWorld(0));
  EXPECT_FALSE(P::IsOpenWorld(8));
  // Stage 74 opens world 8 and stage 9 opens world 1. World 2 stays closed, so one clear doesn't
  // open later worlds.
  saveData::saveData_isClear[74] = true;
  saveData::saveData_isClear[9] = true;
  EXPECT_TRUE(P::IsOpenWorld(8));
  EXPECT_TRUE(P::IsOpenWorld(1));
  EXPECT_FALSE(P::IsOpenWorld(2));
  EXPECT_FALSE(P::IsOpenWorld(9));
  saveData::ResetForTests();
}

// Clear and perfect points are separate conditions, and both must be met. Stage 9 needs 7 and 1,
// so 7 clears alone leave it locked. An id past the table stays locked whatever the points.
TEST(PuzzleDataTest, UnlockRule) {
  saveData::ResetForTests();
  EXPECT_TRUE(P::IsStageUnlocked(0));
  EXPECT_TRUE(P::IsStageUnlocked(70));  // need clear -1: open with its world
  EXPECT_FALSE(P::IsStageUnlocked(1));
  saveData::clearPoint = 7;
  EXPECT_FALSE(P::IsStageUnlocked(9));  // also needs a perfect
  saveData::perfectPoint = 1;
  EXPECT_TRUE(P::IsStageUnlocked(9));
  EXPECT_FALSE(P::IsStageUnlocked(75));
  saveData::ResetForTests();
}

}  // namespace
