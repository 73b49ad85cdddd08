// The stage with every gimmick: its recorded solution clears it, each gimmick
// on the course having done its part, and auto play of the solution clears it
// in as many steps.
#include "b_gimmickStage.h"
#include "blocks/gimmick/block_ball.h"
#include "blocks/gimmick/block_boro.h"
#include "blocks/gimmick/block_flowerPot.h"
#include "blocks/gimmick/block_lockBox.h"
#include "blocks/gimmick/block_water.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleManager.h"

namespace {

constexpr const char* kSolution =
    "mr,mr,mr,kgbl,mr,mr,mr,mr,mr,sgre,mr,mr,mr,mr,mr,mf,mr,mr,mr,mr,mr,mr,mr,mr";

TEST_F(b_gimmickStage, EveryGimmickStageIsClearedByItsRecordedPlayCode) {
  Open("gimmick_all");
  Play(kSolution);
  const puzzleHeadlessPlayer::Result r = player.result();
  EXPECT_TRUE(r.cleared) << "kolu ended at " << Pos(0).x << ", " << Pos(0).y << ", " << Pos(0).z;
  EXPECT_TRUE(r.perfect);
  EXPECT_EQ(r.step, 22);
  EXPECT_EQ(r.playCode, std::string(kSolution) + ",");

  // What the course left behind.
  EXPECT_EQ(Blocks<block_lockBox>().front()->canPass, true);
  EXPECT_CELL(BlockAt<block_ball>({6, 0, 0})->object()->position(), 6, 0, 0);  // rock in the hole
  EXPECT_TRUE(BlockAt<block_boro>({17, 1, 0})->isBreak);
  EXPECT_TRUE(BlockAt<block_flowerPot>({18, 1, 2})->isFlowerOpen);
  EXPECT_EQ(pm()->waterLevel, 1);
  EXPECT_FLOAT_EQ(BlockAt<block_water>({21, 1, 1})->waterLevelPoint, 1);
  EXPECT_TRUE(Chara(0)->isBubble);
  for (auto type : {coreManager::gimmickCount_button, coreManager::gimmickCount_keyHole,
                    coreManager::gimmickCount_ball, coreManager::gimmickCount_switch,
                    coreManager::gimmickCount_beltconveyor, coreManager::gimmickCount_jumpSplash,
                    coreManager::gimmickCount_boro, coreManager::gimmickCount_donguri,
                    coreManager::gimmickCount_flowerPot, coreManager::gimmickCount_waterButton,
                    coreManager::gimmickCount_bubble}) {
    EXPECT_GE(Record(type), 1) << "record counter " << type;
  }
}

TEST_F(b_gimmickStage, EveryGimmickStageIsClearedTheSameByAutoPlay) {
  Open("gimmick_all");
  player.PlayAutoplay();
  const puzzleHeadlessPlayer::Result r = player.result();
  EXPECT_TRUE(r.cleared);
  EXPECT_TRUE(r.perfect);
  EXPECT_EQ(r.step, 22);
}

}  // namespace
