// Handles and manual elevators of one colour: a turn spins only the handle
// that has a character next to it, moves every manual elevator of the
// colour one cell within its limits, and carries a character on a plate.
#include "b_gimmickStage.h"
#include "blocks/gimmick/block_handle.h"
#include "blocks/gimmick/block_manualElevator.h"
#include "engine/anim/animator.h"
#include "engine/audio/audioSource.h"
#include "puzzle/puzzleCharaBase.h"

namespace {

class a_handle : public b_gimmickStage {
 protected:
  void SetUp() override { Open("gimmick_handle"); }
  void Settle() { Frames(30); }
};

TEST_F(a_handle, TurnsSpinTheOperatedHandleWithTheirPitch) {
  block_handle* used = BlockAt<block_handle>({2, 1, 0});
  block_handle* idle = BlockAt<block_handle>({2, 1, 2});
  ASSERT_TRUE(used && idle);
  EXPECT_TRUE(used->canUseHandle);
  EXPECT_FALSE(idle->canUseHandle);
  auto* se = used->object()->FindChild("SE")->GetComponent<eng::AudioSource>();
  const int turns = Record(coreManager::gimmickCount_handle);

  Play("hgbrp");
  const float spin = used->rotateSpeed;
  EXPECT_LT(spin, 0);
  EXPECT_EQ(idle->rotateSpeed, 0);
  EXPECT_FLOAT_EQ(se->pitch, 0.9f);
  EXPECT_EQ(se->playCount(), 1);
  EXPECT_EQ(CharaAnimator(0)->currentState(), "gimmickOperation_handleRight");
  // A minus turn restarts the spin from +1 the other way.
  Play("hgbrm");
  EXPECT_NEAR(used->rotateSpeed, -spin, 0.05f);
  EXPECT_FLOAT_EQ(se->pitch, 1.0f);
  EXPECT_EQ(CharaAnimator(0)->currentState(), "gimmickOperation_handleLeft");
  EXPECT_EQ(Record(coreManager::gimmickCount_handle), turns + 2);
  Frames(40);  // about 0.45 s of spin
  EXPECT_EQ(used->rotateSpeed, 0);
}

TEST_F(a_handle, ManualElevatorsStepWithinTheirLimits) {
  block_manualElevator* low = BlockAt<block_manualElevator>({4, 0, 0});
  block_manualElevator* carrying = BlockAt<block_manualElevator>({4, 0, 2});
  ASSERT_TRUE(low && carrying);
  EXPECT_EQ(low->moveToHigh, 0);
  EXPECT_EQ(carrying->moveToHigh, 1);
  EXPECT_CELL(carrying->plate->position(), 4, 1, 2);
  EXPECT_EQ(carrying->rideOnChara, Chara(1)->object());
  const int moves = Record(coreManager::gimmickCount_manualElevator);

  struct Step {
    const char* action;
    int low, carrying, moved;
  };
  const Step steps[] = {
      {"hgbrp", 1, 2, 2}, {"hgbrp", 2, 2, 1},  // the second is at its top: ignored, not counted
      {"hgbrp", 2, 2, 0}, {"hgbrm", 1, 1, 2}, {"hgbrm", 0, 0, 2}, {"hgbrm", 0, 0, 0},
  };
  int expected = moves;
  for (const Step& s : steps) {
    Play(s.action);
    Settle();
    expected += s.moved;
    EXPECT_EQ(low->moveToHigh, s.low) << s.action;
    EXPECT_EQ(carrying->moveToHigh, s.carrying) << s.action;
    EXPECT_CELL(low->plate->position(), 4, static_cast<float>(s.low), 0);
    EXPECT_CELL(carrying->plate->position(), 4, static_cast<float>(s.carrying), 2);
    EXPECT_CELL(Pos(1), 4, static_cast<float>(s.carrying + 1), 2);  // sefi rides along
    EXPECT_EQ(Record(coreManager::gimmickCount_manualElevator), expected) << s.action;
  }
  EXPECT_FALSE(Chara(1)->isFreeze);
}

TEST_F(a_handle, ResetPutsThePlateBackAtItsFirstLift) {
  block_manualElevator* carrying = BlockAt<block_manualElevator>({4, 0, 2});
  ASSERT_NE(carrying, nullptr);
  Play("hgbrm");
  Settle();
  EXPECT_EQ(carrying->moveToHigh, 0);
  pm()->PushResetButton();
  Frames(60);
  EXPECT_EQ(carrying->moveToHigh, 1);
  EXPECT_CELL(carrying->plate->position(), 4, 1, 2);
  EXPECT_EQ(carrying->collider->localScale().y, 2);
}

}  // namespace
