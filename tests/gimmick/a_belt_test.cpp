// Conveyor belts: one travel over two belts of one direction, the hand-over
// to a belt of another direction, the stop in front of a wall with the
// counter rising every frame, and the end pieces of a belt line.
#include "b_gimmickStage.h"
#include "blocks/gimmick/block_beltconveyer.h"
#include "engine/anim/animator.h"
#include "engine/audio/audioSource.h"
#include "puzzle/puzzleCharaBase.h"

namespace {

class a_belt : public b_gimmickStage {
 protected:
  void SetUp() override { Open("gimmick_belt"); }
};

TEST_F(a_belt, CarriesOverTwoBeltsThenTheOtherBeltCarriesOnToTheWall) {
  block_beltconveyer* first = BlockAt<block_beltconveyer>({1, 0, 0});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->directionVec, block_beltconveyer::right);
  EXPECT_EQ(first->blockName, "beltconveyor_right");
  EXPECT_EQ(BlockAt<block_beltconveyer>({3, 0, 0})->blockName, "beltconveyor_forward");

  ASSERT_TRUE(Press("right"));
  // The belt starts during the step; the carry waits for the step's end.
  FramesUntil([&] { return first->isOnChara; }, 20);
  EXPECT_EQ(first->aniCon->currentState(), "rotate");
  EXPECT_EQ(first->object()->FindChild("SE_action")->GetComponent<eng::AudioSource>()->playCount(),
            1);
  EXPECT_CELL(Chara(0)->moveToPos, 1, 1, 0);
  FramesUntil([&] { return Chara(0)->moveToPos.x > 1.5f; }, 30);
  EXPECT_CELL(Chara(0)->moveToPos, 3, 1, 0);  // both belts in one travel
  EXPECT_EQ(Chara(0)->moveName, "null");

  FramesUntil([&] { return Chara(0)->moveToPos.z > 0.5f; }, 60);
  EXPECT_CELL(Chara(0)->moveToPos, 3, 1, 2);  // the forward belt stops before the wall
  EXPECT_GT(FramesUntil([&] { return Pos(0).z > 1.999f && !Chara(0)->isMoveToing; }, 60), 0);
  EXPECT_EQ(first->aniCon->currentState(), "speedDown");
  EXPECT_EQ(pm()->step, 1);

  // Blocked by the wall: no travel, one count a frame.
  const int count = Record(coreManager::gimmickCount_beltconveyor);
  Frames(10);
  EXPECT_EQ(Record(coreManager::gimmickCount_beltconveyor), count + 10);
  EXPECT_CELL(Pos(0), 3, 1, 2);
}

TEST_F(a_belt, EndPiecesConnectOnlyToBeltsOfTheSameDirection) {
  struct Case {
    float x, z;
    bool upstreamConnect, downstreamConnect;
  };
  const Case cases[] = {{1, 0, false, true},
                        {2, 0, true, false},
                        {3, 0, false, true},
                        {3, 1, true, true},
                        {3, 2, true, false}};
  for (const Case& c : cases) {
    block_beltconveyer* belt = BlockAt<block_beltconveyer>({c.x, 0, c.z});
    ASSERT_NE(belt, nullptr) << c.x << "," << c.z;
    const bool connect[2] = {c.upstreamConnect, c.downstreamConnect};
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(belt->parts[i]->FindChild("connect")->activeSelf(), connect[i])
          << c.x << "," << c.z << " part " << i;
      EXPECT_EQ(belt->parts[i]->FindChild("corner")->activeSelf(), !connect[i])
          << c.x << "," << c.z << " part " << i;
    }
  }
}

TEST_F(a_belt, RunLengthStopsAtTheFirstCellThatIsNotTheSameBelt) {
  block_beltconveyer* first = BlockAt<block_beltconveyer>({1, 0, 0});
  ASSERT_NE(first, nullptr);
  const eng::Vec3 right{1, 0, 0};
  EXPECT_EQ(first->RunLength({1, 1, 0}, right), 2);
  EXPECT_EQ(first->RunLength({2, 1, 0}, right), 1);
  // Along the forward line from its first tile: two cells to the wall.
  block_beltconveyer* forward = BlockAt<block_beltconveyer>({3, 0, 0});
  EXPECT_EQ(forward->RunLength({3, 1, 0}, {0, 0, 1}), 2);
}

}  // namespace
