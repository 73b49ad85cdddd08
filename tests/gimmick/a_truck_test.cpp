// The truck: the rail it lays (a right turn between two straights), the
// ride to the goal and the hop out, the ride back, and boarding only by the
// operated character at a turn end.
#include "b_gimmickStage.h"
#include "blocks/gimmick/block_truck.h"
#include "engine/anim/animator.h"
#include "puzzle/puzzleCharaBase.h"

namespace {

class a_truck : public b_gimmickStage {
 protected:
  void SetUp() override { Open("gimmick_truck"); }
  block_truck* Truck() const { return BlockAt<block_truck>({1, 0, 0}); }
  // Until the ride is over and input is taken again.
  void Ride() {
    FramesUntil([&] { return Truck()->isRunning; }, 30);
    FramesUntil(
        [&] { return !Truck()->isRunning && pm()->playCondition == puzzleManager::canAction; },
        600);
  }
};

TEST_F(a_truck, LaysItsRailWithATurnFromThePieceList) {
  block_truck* truck = Truck();
  ASSERT_NE(truck, nullptr);
  EXPECT_EQ(block_truck::PassingPointRoom(truck->rail), 9);
  EXPECT_EQ(block_truck::PassingPointRoom(
                {block_truck::straight, block_truck::straight, block_truck::straight}),
            5);
  ASSERT_EQ(truck->railPassingPoint.size(), 9u);
  EXPECT_CELL(truck->railPassingPoint.front(), 1, 0, 0);
  EXPECT_CELL(truck->railPassingPoint[5], 1.5f, 0, 2);  // on the turn, heading right
  EXPECT_CELL(truck->railPassingPoint.back(), 3, 0, 2);
  EXPECT_CELL(truck->truckStationStart, 1, 0, 0);
  EXPECT_CELL(truck->truckStationGoal, 3, 0, 2);
  EXPECT_CELL(truck->moveToPosStart, 1, 0, -1);
  EXPECT_CELL(truck->moveToPosGoal, 4, 0, 2);
  EXPECT_CELL(truck->object()->FindChild("goalStation")->position(), 3, 0, 2);
  EXPECT_EQ(block_truck::Turn({1, 0, 0}, true), eng::Vec3(0, 0, -1));
  EXPECT_EQ(block_truck::Turn({0, 0, -1}, false), eng::Vec3(1, 0, 0));
}

TEST_F(a_truck, OnlyTheOperatedCharacterBoardsAndTheNextRideGoesBack) {
  block_truck* truck = Truck();
  ASSERT_NE(truck, nullptr);
  const int rides = Record(coreManager::gimmickCount_truck);

  Play("mr");  // kolu's turn ends while sefi stands in the cart
  Frames(30);
  EXPECT_FALSE(truck->isRunning);
  EXPECT_EQ(Record(coreManager::gimmickCount_truck), rides);
  EXPECT_CELL(Pos(1), 1, 1, 0);

  Play("cc,mb,mf");  // sefi out and back in
  Ride();
  EXPECT_EQ(Record(coreManager::gimmickCount_truck), rides + 1);
  EXPECT_TRUE(truck->isBack);
  EXPECT_CELL(truck->truck->position(), 3, 0, 2);
  EXPECT_CELL(Pos(1), 4, 1, 2);
  EXPECT_CELL(Chara(1)->moveToPos, 4, 1, 2);
  EXPECT_EQ(Chara(1)->object()->parent(), nullptr);
  EXPECT_FALSE(Chara(1)->isFreeze);
  EXPECT_EQ(truck->truckAnimation->currentState(), "model_truck_stop");
  EXPECT_EQ(pm()->step, 3);  // the ride is no step

  Play("ml");  // back into the cart at the goal
  Ride();
  EXPECT_EQ(Record(coreManager::gimmickCount_truck), rides + 2);
  EXPECT_FALSE(truck->isBack);
  EXPECT_CELL(truck->truck->position(), 1, 0, 0);
  EXPECT_CELL(Pos(1), 1, 1, -1);
  EXPECT_CELL(Chara(1)->moveToPos, 1, 1, -1);
}

TEST_F(a_truck, ResetPutsTheCartBackAtTheStart) {
  Play("cc,mb,mf");
  Ride();
  block_truck* truck = Truck();
  pm()->PushResetButton();
  Frames(60);
  EXPECT_CELL(truck->truck->position(), 1, 0, 0);
  EXPECT_EQ(truck->truckMoveToPassingPointID, 0);
  EXPECT_FALSE(truck->isBack);
}

}  // namespace
