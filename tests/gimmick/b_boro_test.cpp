// Crumbling floor: shaken by the first step onto it, broken at the start of
// the next accepted move (whoever makes it), whole again after a reset.
#include "b_gimmickStage.h"
#include "blocks/gimmick/block_boro.h"
#include "engine/audio/audioSource.h"
#include "engine/physics/physics.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleManager.h"

namespace {

class Boro : public b_gimmickStage {
 protected:
  block_boro* floor() const { return BlockAt<block_boro>({1, 0, 0}); }
  bool colliderOn() const { return floor()->GetComponent<eng::BoxCollider>()->enabled(); }
};

TEST_F(Boro, BreaksAsTheCharacterStepsOffAndLeavesAHole) {
  Open("gimmick_boro");
  ASSERT_NE(floor(), nullptr);
  const int before = Record(coreManager::gimmickCount_boro);
  Play("mr");
  EXPECT_TRUE(floor()->isOnChara);
  EXPECT_FALSE(floor()->isBreak);
  EXPECT_TRUE(colliderOn());
  EXPECT_EQ(floor()->SE_break->GetComponentInChildren<eng::AudioSource>()->playCount(), 1);
  // The shake tilts the pieces.
  bool tilted = false;
  for (eng::Object* part : floor()->boroParts->children()) {
    tilted |= glm::length(part->localEulerAngles()) > 1e-3f;
  }
  EXPECT_TRUE(tilted);

  Play("mr");
  EXPECT_TRUE(floor()->isBreak);
  EXPECT_FALSE(colliderOn());
  EXPECT_FALSE(floor()->boroParts->activeSelf());
  EXPECT_TRUE(floor()->effect_break->activeSelf());
  EXPECT_EQ(Record(coreManager::gimmickCount_boro), before + 1);
  EXPECT_CELL(Pos(0), 2, 1, 0);

  // Back onto the cell: a hole, down to the floor below.
  Play("ml");
  EXPECT_CELL(Pos(0), 1, 0, 0);
  EXPECT_EQ(Record(coreManager::gimmickCount_boro), before + 1);
}

TEST_F(Boro, BreaksUnderAStandingCharacterWhenTheOtherOneMoves) {
  Open("gimmick_boro");
  Play("mr,cc");
  EXPECT_FALSE(floor()->isBreak);
  Play("mr");
  EXPECT_TRUE(floor()->isBreak);
  // kolu falls at the fall test after sefi's move.
  EXPECT_CELL(Pos(0), 1, 0, 0);
  EXPECT_CELL(Pos(1), 1, 1, 2);
}

TEST_F(Boro, ResetMakesTheFloorWholeAgain) {
  Open("gimmick_boro");
  Play("mr,mr");
  ASSERT_TRUE(floor()->isBreak);
  pm()->PushResetButton();
  ASSERT_TRUE(player.WaitForPlay());
  EXPECT_FALSE(floor()->isBreak);
  EXPECT_FALSE(floor()->isOnChara);
  EXPECT_TRUE(colliderOn());
  EXPECT_TRUE(floor()->boroParts->activeSelf());
  EXPECT_FALSE(floor()->effect_break->activeSelf());
  for (eng::Object* part : floor()->boroParts->children()) {
    EXPECT_LT(glm::length(part->localEulerAngles()), 1e-3f);
  }
  // Whole again: a step onto it and off breaks it a second time.
  Play("mr,mr");
  EXPECT_TRUE(floor()->isBreak);
}

}  // namespace
