// Keys, the key hole and the lock box: only the first taker of a key gets
// it, the key used at the key hole opens the lock boxes, and once a key has
// been used in the attempt no key hole offers its button again.
#include "b_gimmickStage.h"
#include "blocks/gimmick/block_key.h"
#include "blocks/gimmick/block_keyHole.h"
#include "blocks/gimmick/block_lockBox.h"
#include "engine/anim/animator.h"
#include "engine/physics/physics.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleManager.h"

namespace {

class a_key : public b_gimmickStage {
 protected:
  void SetUp() override { Open("gimmick_key"); }
  void Reset() {
    pm()->PushResetButton();
    Frames(60);
  }
};

TEST_F(a_key, OnlyTheFirstTakerGetsTheKeyUntilTheReset) {
  block_key* key = BlockAt<block_key>({1, 1, 0});
  ASSERT_NE(key, nullptr);
  EXPECT_TRUE(key->canPass);
  EXPECT_TRUE(key->item->activeSelf());

  Play("mr");
  EXPECT_TRUE(Chara(0)->haveItem_key);
  EXPECT_TRUE(key->isGet);
  EXPECT_FALSE(key->item->activeSelf());

  Play("mr,cc,mb");  // sefi walks through the same cell
  EXPECT_CELL(Pos(1), 1, 1, 0);
  EXPECT_FALSE(Chara(1)->haveItem_key);

  Reset();
  EXPECT_FALSE(key->isGet);
  EXPECT_TRUE(key->item->activeSelf());
}

TEST_F(a_key, UsedKeyOpensTheLockBoxUntilTheReset) {
  block_keyHole* hole = BlockAt<block_keyHole>({3, 1, 0});
  block_lockBox* lock = BlockAt<block_lockBox>({4, 1, 1});
  ASSERT_TRUE(hole && lock);
  auto* lockCollider = lock->GetComponent<eng::BoxCollider>();
  EXPECT_FALSE(lock->canPass);
  EXPECT_TRUE(lockCollider->enabled());
  const int uses = Record(coreManager::gimmickCount_keyHole);

  Play("mr,mr");
  EXPECT_EQ(hole->nearChara, Chara(0)->object());
  Play("kgbl");
  Frames(2);
  EXPECT_TRUE(pm()->isOpen_KeyLock);
  EXPECT_TRUE(pm()->Get_IsOnSwitchGimmick(puzzleManager::blue));
  EXPECT_EQ(hole->aniCon->currentState(), "open");
  EXPECT_EQ(Record(coreManager::gimmickCount_keyHole), uses + 1);
  EXPECT_TRUE(lock->canPass);
  EXPECT_FALSE(lockCollider->enabled());
  EXPECT_FALSE(lock->block->activeSelf());

  // The open box lets sefi through its cell.
  Play("ml,cc,mr,mr,mr");
  EXPECT_CELL(Pos(1), 4, 1, 1);

  Reset();
  EXPECT_FALSE(lock->canPass);
  EXPECT_TRUE(lockCollider->enabled());
  EXPECT_TRUE(lock->block->activeSelf());
  EXPECT_EQ(hole->aniCon->currentState(), "stay");  // the reset's own change is masked
}

TEST_F(a_key, NoKeyButtonOnceAKeyWasUsedInTheAttempt) {
  block_keyHole* hole = BlockAt<block_keyHole>({3, 1, 0});
  ASSERT_NE(hole, nullptr);
  Play("mr,mr,kgbl,ml");
  EXPECT_EQ(hole->nearChara, nullptr);  // kolu has gone away
  Play("cc,mr,mr");                     // sefi takes the second key, next to the hole
  EXPECT_TRUE(Chara(1)->haveItem_key);
  EXPECT_TRUE(hole->isNearChara);
  EXPECT_EQ(hole->nearChara, nullptr);

  std::vector<std::string> actions{"kgbl"};
  player.PlayInput(actions);
  EXPECT_EQ(player.result().refused, std::vector<int>{0});
}

}  // namespace
