// Ice slides: over connected tiles to the floor beyond, out over a gap, not at
// all against a wall, and the push of a second character standing on ice.
#include "b_gimmickStage.h"
#include "blocks/gimmick/block_ice.h"
#include "engine/anim/animator.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleManager.h"

namespace {

struct SlideCase {
  const char* fixture;
  const char* code;
  int chara;
  eng::Vec3 cell;
  bool brake;
  int steps;
};

class IceSlide : public b_gimmickStage, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(IceSlide, EndsWhereTheIceEnds) {
  const SlideCase& c = GetParam();
  Open(c.fixture);
  Play(c.code);
  EXPECT_CELL(Pos(c.chara), c.cell);
  EXPECT_EQ(Chara(c.chara)->isSlipBrake, c.brake);
  // Slides are not steps and add nothing to the play code.
  EXPECT_EQ(pm()->step, c.steps);
  EXPECT_EQ(pm()->playCode, std::string(c.code) + ",");
  EXPECT_FALSE(Chara(c.chara)->isFreeze);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IceSlide,
    ::testing::Values(
        // Three tiles, then normal floor: the slide ends on the floor with the brake.
        SlideCase{"gimmick_ice_slide", "mr", 0, {4, 1, 0}, true, 1},
        // Two tiles, then a gap: out over it without the brake, then a fall of one cell.
        SlideCase{"gimmick_ice_gap", "mr", 0, {3, 0, 0}, false, 1},
        // A wall right ahead: no slide, the brake is set and the character walks off.
        SlideCase{"gimmick_ice_wall", "mr,mf", 0, {1, 1, 1}, false, 2}),
    [](const auto& info) { return std::string(info.param.fixture).substr(12); });

TEST_F(b_gimmickStage, IceSlideOfThreeCellsTakesHalfASecond) {
  Open("gimmick_ice_slide");
  ASSERT_TRUE(Press("right"));
  puzzleCharaBase* kolu = Chara(0);
  const int toIce = FramesUntil([&] { return kolu->isFreeze; }, 60);
  ASSERT_GE(toIce, 0) << "the slide never froze the character";
  const int sliding = FramesUntil([&] { return !kolu->isFreeze; }, 120);
  // 3 cells at 6 cells per second, ended once within 0.1 of the goal.
  EXPECT_NEAR(sliding, 30, 2);
  EXPECT_CELL(Pos(0), 4, 1, 0);
  EXPECT_EQ(CharaAnimator(0)->currentState(), "slip");
}

TEST_F(b_gimmickStage, IceSlideIntoACharacterOnIcePushesHer) {
  Open("gimmick_ice_push");
  Play("cc,mb");
  // sefi stepped onto ice facing a wall: no slide, brake on, standing on ice.
  EXPECT_CELL(Pos(1), 3, 1, 0);
  EXPECT_TRUE(Chara(1)->isSlipBrake);
  EXPECT_EQ(Chara(1)->onBlockName, "ice");

  Play("cc,mr");
  // kolu stops in front of sefi; sefi slides on in the same direction.
  EXPECT_CELL(Pos(0), 2, 1, 0);
  EXPECT_CELL(Pos(1), 5, 1, 0);
  EXPECT_TRUE(Chara(0)->isSlipBrake);
  EXPECT_TRUE(Chara(1)->isSlipBrake);
  EXPECT_EQ(pm()->step, 2);
  for (block_ice* ice : Blocks<block_ice>()) EXPECT_FALSE(ice->isRunning_SlipAction);
}

}  // namespace
