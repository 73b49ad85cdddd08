// Rolling balls: the push, the refused push, the fall off an edge, the
// landing on a character, the acorn swallowed by a flower pot, the reset.
#include "b_gimmickStage.h"
#include "blocks/gimmick/block_ball.h"
#include "blocks/gimmick/block_flowerPot.h"
#include "engine/anim/animator.h"
#include "engine/render/particleSystem.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"

namespace {

// Counts how often the ball's landing dust has been started. The effect sits on a child object of
// the ball, so the fixture's ball must carry "effect/fallStep" with a particle system.
int FallSteps(const block_ball* ball) {
  return ball->object()
      ->FindChild("effect/fallStep")
      ->GetComponent<eng::ParticleSystem>()
      ->playCount();
}

TEST_F(b_gimmickStage, BallRollsOneCellPerPushAndFallsOffTheEdge) {
  Open("gimmick_ball");
  block_ball* rock = BlockAt<block_ball>({1, 2, 0});
  ASSERT_NE(rock, nullptr);
  // The counters are static and shared between tests, so only the difference from this value is
  // compared.
  const int before = Record(coreManager::gimmickCount_ball);

  ASSERT_TRUE(Press("right"));
  EXPECT_CELL(rock->moveToPos, 2, 2, 0);
  // The press has already set the target cell, but the rolling flag rises one frame later: the
  // check at 0 frames fails and the one after 1 frame holds.
  ASSERT_EQ(FramesUntil([&] { return rock->isMoveToing; }, 1), 1);
  // At 60 frames per second, one cell takes 60 / 9, about 6.7 frames, hence 7 give or take one.
  const int rolled = FramesUntil([&] { return !rock->isMoveToing; }, 60);
  EXPECT_NEAR(rolled, 7, 1);  // one cell at 9 units per second
  // The ball's arrival does not mean the character has arrived too, so wait for that before
  // comparing cells.
  player.RunUntil([&] { return !player.charaManager()->IsCharaRunning(); }, 60);
  EXPECT_CELL(rock->object()->position(), 2, 2, 0);
  EXPECT_CELL(Pos(0), 1, 2, 0);  // into the ball's old cell

  // Two more pushes take the ball from x 2 to x 4 while kolu follows one cell behind, to x 3.
  Play("mr,mr");
  EXPECT_CELL(Pos(0), 3, 2, 0);
  // Off the edge after arriving: two free cells below, then the floor.
  EXPECT_CELL(rock->object()->position(), 4, 0, 0);
  EXPECT_FALSE(rock->isFall);
  EXPECT_EQ(rock->onBlockName, "stage_greenForest");
  EXPECT_EQ(FallSteps(rock), 1);
  // One count for each of the three pushes; the fall adds none.
  EXPECT_EQ(Record(coreManager::gimmickCount_ball), before + 3);
  EXPECT_EQ(pm()->step, 3);
}

// Uses Press because Play would report the expected refusal as a failure. The 20 frames leave room
// for a roll of about 7 frames to show up if one started after all.
TEST_F(b_gimmickStage, BallAgainstAWallBlocksTheMove) {
  Open("gimmick_ball");
  Play("cc");
  block_ball* rock = BlockAt<block_ball>({1, 1, 2});
  ASSERT_NE(rock, nullptr);
  const int before = Record(coreManager::gimmickCount_ball);
  EXPECT_FALSE(Press("right"));
  Frames(20);
  EXPECT_CELL(Pos(1), 0, 1, 2);
  EXPECT_CELL(rock->object()->position(), 1, 1, 2);
  EXPECT_EQ(Record(coreManager::gimmickCount_ball), before);
  EXPECT_EQ(pm()->step, 0);
}

// The ball is pushed from x 1 to x 2 at height 3 and drops two cells, to height 1. Its target cell
// must follow the fall as well as its position.
TEST_F(b_gimmickStage, BallFallingOntoACharacterTakesItsCell) {
  Open("gimmick_ball_press");
  block_ball* rock = BlockAt<block_ball>({1, 3, 0});
  ASSERT_NE(rock, nullptr);
  Play("mr");
  Frames(30);
  EXPECT_CELL(rock->object()->position(), 2, 1, 0);
  EXPECT_CELL(rock->moveToPos, 2, 1, 0);
  EXPECT_EQ(CharaAnimator(1)->currentState(), "press");
  EXPECT_EQ(FallSteps(rock), 0);  // no dust on a character
  EXPECT_CELL(Pos(0), 1, 3, 0);
}

// Two rows with the same layout, an acorn at z 0 and a rock at z 2, show that the ball's type
// decides whether the pot blooms.
TEST_F(b_gimmickStage, AcornIsSwallowedByAFlowerPotAndComesBackAtTheReset) {
  Open("gimmick_ball_pot");
  block_ball* acorn = BlockAt<block_ball>({1, 1, 0});
  block_ball* rock = BlockAt<block_ball>({1, 1, 2});
  block_flowerPot* acornPot = BlockAt<block_flowerPot>({2, 0, 0});
  block_flowerPot* rockPot = BlockAt<block_flowerPot>({2, 0, 2});
  ASSERT_TRUE(acorn && rock && acornPot && rockPot);
  EXPECT_EQ(acorn->ballType, block_ball::nuts);
  EXPECT_EQ(rock->ballType, block_ball::ball);
  EXPECT_FALSE(acornPot->flowerObject->activeSelf());
  const int nuts = Record(coreManager::gimmickCount_donguri);
  const int blooms = Record(coreManager::gimmickCount_flowerPot);

  Play("mr");
  EXPECT_TRUE(acorn->isDead);
  // A swallowed acorn is moved far below the stage, not destroyed, so the pointer still serves
  // after the reset.
  EXPECT_LT(acorn->object()->position().y, -900);
  EXPECT_TRUE(acornPot->isFlowerOpen);
  EXPECT_TRUE(acornPot->flowerObject->activeSelf());
  EXPECT_EQ(Record(coreManager::gimmickCount_donguri), nuts + 1);
  EXPECT_EQ(Record(coreManager::gimmickCount_flowerPot), blooms + 1);

  // A rock on a pot just stays there.
  Play("cc,mr");
  EXPECT_CELL(rock->object()->position(), 2, 1, 2);
  EXPECT_FALSE(rock->isDead);
  EXPECT_FALSE(rockPot->isFlowerOpen);

  pm()->PushResetButton();
  ASSERT_TRUE(player.WaitForPlay());
  EXPECT_FALSE(acorn->isDead);
  EXPECT_CELL(acorn->object()->position(), 1, 1, 0);
  EXPECT_CELL(rock->object()->position(), 1, 1, 2);
  EXPECT_FALSE(acornPot->isFlowerOpen);
  EXPECT_FALSE(acornPot->flowerObject->activeSelf());

  // The acorn rolls again after the reset.
  Play("mr");
  EXPECT_TRUE(acornPot->isFlowerOpen);
  // The reset leaves the record counters alone, so the second bloom adds to the first.
  EXPECT_EQ(Record(coreManager::gimmickCount_flowerPot), blooms + 2);
}

}  // namespace
