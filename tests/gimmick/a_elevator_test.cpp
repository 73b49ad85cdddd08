// The coloured elevator: up with its colour, down without, carrying sefi,
// with the attempt waiting for the ride.
#include "b_gimmickStage.h"
#include "blocks/gimmick/block_elevator.h"
#include "blocks/gimmick/gimmickParts.h"
#include "engine/physics/physics.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleManager.h"

namespace {

class a_elevator : public b_gimmickStage {
 protected:
  void SetUp() override { Open("gimmick_elevator"); }
  // Frames from the lever's press until the attempt takes input again.
  int Ride() {
    pm()->ActionButton_SwitchGimmick_Change(puzzleManager::yellow);
    Frames(1);  // the elevator sees its colour on the next frame
    EXPECT_EQ(pm()->playCondition, puzzleManager::wait);
    return FramesUntil([&] { return pm()->playCondition == puzzleManager::canAction; }, 120);
  }
};

TEST_F(a_elevator, RidesUpAndDownWithTheColourAndTheAttemptWaits) {
  block_elevator* lift = BlockAt<block_elevator>({1, 0, 2});
  ASSERT_NE(lift, nullptr);
  auto* shaft = lift->collider->GetComponent<eng::BoxCollider>();
  EXPECT_FALSE(shaft->enabled());
  EXPECT_EQ(lift->rideOnChara, Chara(1)->object());
  const int rides = Record(coreManager::gimmickCount_elevator);

  // Up 2 cells at 12 cells a second: about 10 frames of waiting.
  const int up = Ride();
  EXPECT_NEAR(up, 10, 3);
  Frames(5);
  EXPECT_CELL(lift->plate->position(), 1, 2, 2);
  EXPECT_CELL(Pos(1), 1, 3, 2);
  EXPECT_FALSE(Chara(1)->isFreeze);
  EXPECT_TRUE(shaft->enabled());
  EXPECT_EQ(lift->collider->localScale().y, 3);
  EXPECT_NEAR(lift->pillar->localScale().y, 2, 1e-3f);
  EXPECT_EQ(Record(coreManager::gimmickCount_elevator), rides + 1);

  const int down = Ride();
  EXPECT_NEAR(down, 10, 3);
  Frames(5);
  EXPECT_CELL(lift->plate->position(), 1, 0, 2);
  EXPECT_CELL(Pos(1), 1, 1, 2);
  EXPECT_FALSE(shaft->enabled());
  EXPECT_EQ(Record(coreManager::gimmickCount_elevator), rides + 1);  // only going up counts
  EXPECT_EQ(pm()->step, 0);                                          // rides are no steps
}

TEST_F(a_elevator, PaintsItsBoxAndPlateInTheCircuitColour) {
  block_elevator* lift = BlockAt<block_elevator>({1, 0, 2});
  ASSERT_NE(lift, nullptr);
  const eng::Color normal = pm()->Get_GimmickColor(puzzleManager::yellow, puzzleManager::normal);
  const eng::Color dark = pm()->Get_GimmickColor(puzzleManager::yellow, puzzleManager::dark);
  eng::Object* box = lift->object()->FindChild("elevatorBox");
  EXPECT_NEAR(gimmickParts::SlotColor(box, 0).b, normal.b, 1e-3f);
  EXPECT_NEAR(gimmickParts::SlotColor(box, 2).r, dark.r, 1e-3f);
  EXPECT_NEAR(gimmickParts::SlotColor(lift->object()->FindChild("plate/elevatorPlate"), 0).g,
              normal.g, 1e-3f);
}

TEST_F(a_elevator, ResetDropsTheRaisedPlateAtOnce) {
  block_elevator* lift = BlockAt<block_elevator>({1, 0, 2});
  ASSERT_NE(lift, nullptr);
  Ride();
  Frames(5);
  pm()->PushResetButton();
  Frames(30);
  EXPECT_CELL(lift->plate->position(), 1, 0, 2);
  EXPECT_FALSE(lift->collider->GetComponent<eng::BoxCollider>()->enabled());
  EXPECT_FALSE(pm()->Get_IsOnSwitchGimmick(puzzleManager::yellow));
  EXPECT_CELL(Pos(1), 1, 1, 2);
}

}  // namespace
