// Jump splash: the throw onto the column one cell ahead, whatever its height.
#include "b_gimmickStage.h"
#include "blocks/gimmick/block_jumpSplash.h"
#include "engine/anim/animator.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"

namespace {

struct JumpCase {
  const char* name;
  const char* direction;
  int chara;
  eng::Vec3 spring;
  eng::Vec3 landing;
  float lowest, highest;  // of the character's height during the throw
};

class JumpSplash : public b_gimmickStage, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpSplash, ThrowsOntoTheColumnAhead) {
  const JumpCase& c = GetParam();
  Open("gimmick_jumpSplash");
  if (c.chara == 1) Play("cc");
  const int before = Record(coreManager::gimmickCount_jumpSplash);
  auto* spring = BlockAt<block_jumpSplash>(c.spring);
  ASSERT_NE(spring, nullptr);
  ASSERT_TRUE(Press(c.direction));
  puzzleCharaBase* chara = Chara(c.chara);
  ASSERT_GE(FramesUntil([&] { return spring->isRunning; }, 60), 0)
      << "no jump; at " << Pos(c.chara).x << "," << Pos(c.chara).y << "," << Pos(c.chara).z
      << " on " << chara->onBlockName;
  float lowest = 99, highest = -99;
  ASSERT_GE(FramesUntil(
                [&] {
                  lowest = std::min(lowest, Pos(c.chara).y);
                  highest = std::max(highest, Pos(c.chara).y);
                  return !spring->isRunning;
                },
                240),
            0);
  player.RunUntil([&] { return !player.charaManager()->IsCharaRunning(); }, 120);
  EXPECT_CELL(Pos(c.chara), c.landing);
  EXPECT_CELL(chara->moveToPos, c.landing);
  EXPECT_NEAR(lowest, c.lowest, 0.06f);
  EXPECT_GT(highest, c.highest);
  EXPECT_EQ(Record(coreManager::gimmickCount_jumpSplash), before + 1);
  EXPECT_EQ(spring->aniCon->currentState(), "splash");
  EXPECT_EQ(CharaAnimator(c.chara)->currentState(), "step");
  EXPECT_FALSE(chara->isFreeze);
  // The throw is not a step.
  EXPECT_EQ(pm()->step, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JumpSplash,
    ::testing::Values(
        // Straight up to one cell below the top, then the arc onto it (1.2 above the line).
        JumpCase{"ThreeHighColumn", "right", 0, {1, 0, 0}, {2, 4, 0}, 1, 4.1f},
        // Floor at the spring's own height: down into the spring, then one cell ahead.
        JumpCase{"FloorAtOwnHeight", "right", 1, {1, 0, 2}, {2, 1, 2}, 0, 1.6f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
