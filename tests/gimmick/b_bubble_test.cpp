// Bubble factory: entering it makes the attempt wait half a second and wraps
// the character in a bubble 0.4 s after it arrived.
#include "b_gimmickStage.h"
#include "blocks/gimmick/block_bubbleFactory.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"

namespace {

TEST_F(b_gimmickStage, BubbleFactoryWaitsAndWrapsTheCharacter) {
  Open("gimmick_bubble");
  auto* factory = BlockAt<block_bubbleFactory>({1, 1, 0});
  ASSERT_NE(factory, nullptr);
  EXPECT_TRUE(factory->canPass);
  const int before = Record(coreManager::gimmickCount_bubble);
  puzzleCharaBase* kolu = Chara(0);

  ASSERT_TRUE(Press("right"));
  const int arrived = FramesUntil([&] { return factory->isOnChara; }, 30);
  ASSERT_GE(arrived, 0) << "the factory never saw kolu";
  EXPECT_EQ(pm()->playCondition, puzzleManager::wait);
  EXPECT_TRUE(factory->isRunning_SetBubble);
  EXPECT_EQ(Record(coreManager::gimmickCount_bubble), before + 1);
  EXPECT_FALSE(kolu->isBubble);

  const int bubble = FramesUntil([&] { return kolu->isBubble; }, 60);
  EXPECT_NEAR(bubble, 24, 1);  // 0.4 s at 60 frames per second
  EXPECT_FALSE(factory->isRunning_SetBubble);
  const int waited = FramesUntil([&] { return pm()->playCondition != puzzleManager::wait; }, 60);
  EXPECT_NEAR(bubble + waited, 30, 2);  // the 0.5 s wait began with the arrival
  EXPECT_EQ(Record(coreManager::gimmickCount_bubble), before + 1);

  // Floating: the gap beyond does not make kolu fall.
  Play("mr");
  EXPECT_CELL(Pos(0), 2, 1, 0);
  EXPECT_TRUE(kolu->isBubble);
}

}  // namespace
