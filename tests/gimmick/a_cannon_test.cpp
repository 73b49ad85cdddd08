// Cannons: a wall 4 cells ahead throws the character 3 cells, landing at the
// cannon's own height; a wall right ahead (range 0) or open space within 15
// cells gives no shot.
#include "b_gimmickStage.h"
#include "blocks/gimmick/block_cannon.h"
#include "engine/anim/animator.h"
#include "puzzle/puzzleCharaBase.h"

namespace {

// Loads the cannon stage for each test. The tests drive it by key presses or play codes and then
// step frames until a cannon reacts.
class a_cannon : public b_gimmickStage {
 protected:
  void SetUp() override { Open("gimmick_cannon"); }
};

TEST_F(a_cannon, WallFourCellsAheadThrowsThreeCells) {
  block_cannon* cannon = BlockAt<block_cannon>({1, 0, 0});
  ASSERT_NE(cannon, nullptr);
  const int shots = Record(coreManager::gimmickCount_cannon);
  ASSERT_TRUE(Press("right"));
  FramesUntil([&] { return cannon->isRun; }, 30);
  // The cannon stands at x 1 and the wall at x 5, so the shot covers 3 cells and ends at 1 + 3 =
  // 4. Its target has y 0, the cannon's own height, not the y 1 of a character on the floor.
  EXPECT_EQ(cannon->range, 3);
  EXPECT_CELL(cannon->flyToPos, 4, 0, 0);
  EXPECT_EQ(cannon->aniCon->currentState(), "shot");
  EXPECT_EQ(CharaAnimator(0)->currentState(), "cannonInTo");
  FramesUntil([&] { return !cannon->isRun; }, 300);
  // Gives the landing time to finish before position, freeze and scale are checked.
  Frames(15);
  EXPECT_CELL(Pos(0), 4, 0, 0);
  EXPECT_CELL(Chara(0)->moveToPos, 4, 0, 0);
  EXPECT_FALSE(Chara(0)->isFreeze);
  EXPECT_EQ(Chara(0)->object()->localScale(), eng::Vec3(1));
  EXPECT_EQ(Record(coreManager::gimmickCount_cannon), shots + 1);
  EXPECT_EQ(pm()->step, 1);
}

TEST_F(a_cannon, NoShotAtRangeZeroOrIntoOpenSpace) {
  block_cannon* blocked = BlockAt<block_cannon>({1, 0, 2});
  block_cannon* open = BlockAt<block_cannon>({1, 0, 4});
  ASSERT_TRUE(blocked && open);
  const int shots = Record(coreManager::gimmickCount_cannon);
  Play("cc");
  Frames(20);
  EXPECT_TRUE(blocked->isOnChara);
  EXPECT_FALSE(blocked->isRun);
  EXPECT_EQ(blocked->range, 0);
  // Two steps forward take the second character from the blocked cannon at z 2 to the open one at
  // z 4.
  Play("mf,mf");
  Frames(20);
  EXPECT_TRUE(open->isOnChara);
  EXPECT_FALSE(open->isRun);
  EXPECT_CELL(Pos(1), 1, 1, 4);
  EXPECT_EQ(Record(coreManager::gimmickCount_cannon), shots);
}

}  // namespace
