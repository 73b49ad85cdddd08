// Water: wading by height, the button's level, the plate carrying its rider,
// the timing of a level change, dropped second changes, hiding, the edge
// inset and the reset.
#include "b_gimmickStage.h"
#include "blocks/gimmick/block_water.h"
#include "blocks/gimmick/block_waterButton.h"
#include "engine/render/particleSystem.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleManager.h"

namespace {

// The count is a running total kept by the splash effect's own particle system, so an expected 1
// also says that nothing splashed in this column earlier. The component is used unchecked: a
// splash object without one would crash the test.
int SplashCount(const block_water* water) {
  return water->effect_waterSplash->GetComponent<eng::ParticleSystem>()->playCount();
}

TEST_F(b_gimmickStage, WaterMarksCharactersByHeightInTheColumn) {
  Open("gimmick_water_wade");
  auto* low = BlockAt<block_water>({1, 1, 0});
  auto* middle = BlockAt<block_water>({2, 2, 0});
  auto* high = BlockAt<block_water>({3, 3, 0});
  ASSERT_TRUE(low && middle && high);
  // The fixture has to start at level 2, because the wet and dry heights expected below are worked
  // out from it.
  EXPECT_EQ(pm()->waterLevel, 2);
  // Level 2: heights 1 and 2 are flooded, height 3 is not.
  Play("mr");
  EXPECT_CELL(Pos(0), 1, 1, 0);
  EXPECT_TRUE(Chara(0)->isWater);
  EXPECT_EQ(SplashCount(low), 1);  // walked in
  Play("mr");
  EXPECT_CELL(Pos(0), 2, 2, 0);
  EXPECT_TRUE(Chara(0)->isWater);
  Play("mr");
  EXPECT_CELL(Pos(0), 3, 3, 0);
  EXPECT_FALSE(Chara(0)->isWater);
  // Out of the water by a drop of the level below the character.
  pm()->ChangeWaterLevel(0);
  // The walk back starts once the lowering has settled. The character then lands at height 2 above
  // a level of 0, so it must come out dry.
  ASSERT_GE(FramesUntil([&] { return !low->isRunning_ChangeWaterLevel; }), 0);
  Play("ml");
  EXPECT_CELL(Pos(0), 2, 2, 0);
  EXPECT_FALSE(Chara(0)->isWater);
}

class Water : public b_gimmickStage {
 protected:
  void SetUp() override { Open("gimmick_water"); }
  block_water* plateWater() const { return BlockAt<block_water>({2, 1, 1}); }
  block_water* edgeWater() const { return BlockAt<block_water>({4, 1, 1}); }
  // True once no block has a change running, and also for a stage without water blocks. It cannot
  // tell a finished change from one that was never asked for, so the tests request the change
  // first and poll afterwards.
  bool Settled() const {
    for (block_water* w : Blocks<block_water>()) {
      if (w->isRunning_ChangeWaterLevel) return false;
    }
    return true;
  }
};

TEST_F(Water, ButtonRaisesTheLevelAndThePlateCarriesItsRider) {
  // The counter is compared with its value before the press, so the test does not depend on what
  // was recorded earlier.
  const int before = Record(coreManager::gimmickCount_waterButton);
  Play("cc,mb");
  EXPECT_CELL(Pos(1), 2, 2, 1);  // standing on the plate at level 1
  Play("cc,mf,ml");
  auto* button = BlockAt<block_waterButton>({0, 3, 3});
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->waterLevel, 2);
  EXPECT_TRUE(button->isPush);
  EXPECT_CELL(button->buttonObject->localPosition(), 0, -0.4f, 0);
  EXPECT_EQ(Record(coreManager::gimmickCount_waterButton), before + 1);
  // The level climbs over several frames, so the heights below are read only after every column
  // has stopped.
  ASSERT_GE(FramesUntil([&] { return Settled(); }), 0);
  EXPECT_EQ(pm()->waterLevel, 2);
  for (block_water* w : Blocks<block_water>()) EXPECT_FLOAT_EQ(w->waterLevelPoint, 2);
  // One unit above the new level; the target moved by the same amount.
  EXPECT_CELL(plateWater()->floatObject->position(), 2, 2, 1);
  EXPECT_CELL(Pos(1), 2, 3, 1);
  EXPECT_CELL(Chara(1)->moveToPos, 2, 3, 1);
  EXPECT_FALSE(Chara(1)->isFreeze);
  EXPECT_FALSE(Chara(1)->isWater);
}

TEST_F(Water, RaisingByFourTakesOneSecondAndTheControllerWaitsLonger) {
  pm()->ChangeWaterLevel(5);
  // From level 1 to 5 is four levels at 0.25 s each, plus 0.25 s on top, so the controller waits
  // 1.25 s.
  EXPECT_FLOAT_EQ(pm()->condition_waitTime, 4 * 0.25f + 0.25f);
  EXPECT_EQ(pm()->playCondition, puzzleManager::wait);
  const int water = FramesUntil([&] { return Settled(); }, 120);
  EXPECT_NEAR(water, 60, 2);
  for (block_water* w : Blocks<block_water>()) EXPECT_FLOAT_EQ(w->waterLevelPoint, 5);
  const int waited = FramesUntil([&] { return pm()->playCondition != puzzleManager::wait; }, 60);
  // The second count starts where the first one ended, so the two are added: about 60 + 15 = 75
  // frames, or 1.25 s at 60 frames a second.
  EXPECT_NEAR(water + waited, 75, 2);
}

TEST_F(Water, ASecondChangeDuringARunningOneIsDropped) {
  pm()->ChangeWaterLevel(3);
  // Going from 1 to 3 takes 2 * 0.25 = 0.5 s, some 30 frames, so after five frames the first
  // change is still running when the second arrives.
  Frames(5);
  pm()->ChangeWaterLevel(0);
  ASSERT_GE(FramesUntil([&] { return Settled(); }), 0);
  for (block_water* w : Blocks<block_water>()) EXPECT_FLOAT_EQ(w->waterLevelPoint, 3);
  EXPECT_EQ(pm()->waterLevel, 0);  // the controller keeps the last request
}

TEST_F(Water, LoweringFarBelowTheBottomHidesTheWaterAndGroundsThePlate) {
  pm()->ChangeWaterLevel(-1);
  ASSERT_GE(FramesUntil([&] { return Settled(); }), 0);
  block_water* w = plateWater();
  EXPECT_FALSE(w->waterLevelObject->activeSelf());
  EXPECT_FALSE(w->waterTopObject->activeSelf());
  EXPECT_CELL(w->floatObject->position(), 2, 1 - 0.95f, 1);
  // Back to level 1: shown again, the plate floats at the level.
  pm()->ChangeWaterLevel(1);
  ASSERT_GE(FramesUntil([&] { return Settled(); }), 0);
  EXPECT_TRUE(w->waterLevelObject->activeSelf());
  EXPECT_CELL(w->floatObject->position(), 2, 1, 1);
  EXPECT_CELL(w->waterLevelObject->localScale(), 1, 0.9f, 1);
}

TEST_F(Water, ColumnsAtTheEdgeAreDrawnInwardsAndNarrower) {
  EXPECT_CELL(edgeWater()->object()->localScale(), 0.9f, 1, 1);
  EXPECT_NEAR(edgeWater()->waterModel->position().x, 4 - 0.055f, 1e-4f);
  // The plate's column is the control: away from the edge it keeps its full width and stays
  // centred on x 2.
  EXPECT_CELL(plateWater()->object()->localScale(), 1, 1, 1);
  EXPECT_NEAR(plateWater()->waterModel->position().x, 2, 1e-4f);
}

TEST_F(Water, ResetRestoresEachColumnsFirstLevel) {
  Play("cc,mb,cc,mf,ml");
  ASSERT_GE(FramesUntil([&] { return Settled(); }), 0);
  pm()->PushResetButton();
  ASSERT_TRUE(player.WaitForPlay());
  for (block_water* w : Blocks<block_water>()) EXPECT_FLOAT_EQ(w->waterLevelPoint, 1);
  EXPECT_CELL(plateWater()->floatObject->position(), 2, 1, 1);
  EXPECT_EQ(pm()->waterLevel, 2);  // not the controller's
  // The second character is back at z 2, the cell it left with mb.
  EXPECT_CELL(Pos(1), 2, 2, 2);
}

}  // namespace
