/*
 * Drives the real puzzle through the headless player for the gimmick tests. Open must come first,
 * as the other helpers work on the stage it loads; Play then runs whole action lists, while Press
 * and FramesUntil let a test watch single frames.
 */
#include "b_gimmickStage.h"

#include "engine/anim/animator.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"

void b_gimmickStage::Open(const std::string& name) {
  puzzleHeadlessPlayer::Options options;
  options.layoutFile = std::string(KOLU_FIXTURES_DIR) + "/" + name + ".stage";
  std::string error;
  ASSERT_TRUE(player.Open(options, &error)) << error;
  ASSERT_TRUE(player.WaitForPlay()) << name << " never accepted input";
}

void b_gimmickStage::Play(const std::string& code) {
  std::vector<std::string> actions;
  std::string error;
  ASSERT_TRUE(puzzleHeadlessPlayer::ParseInput(code, actions, &error)) << error;
  player.PlayInput(actions);
  const auto refused = player.result().refused;
  EXPECT_TRUE(refused.empty()) << "action " << (refused.empty() ? -1 : refused.front()) << " of '"
                               << code << "' was refused";
}

// An accepted move is recognised by the play code having changed during the call.
bool b_gimmickStage::Press(const std::string& direction) {
  const std::string before = pm()->playCode;
  player.charaManager()->PushButton_Move(direction);
  return pm()->playCode != before;
}

// Tests before stepping, so a condition that already holds gives 0 and the result is the number of
// frames run.
int b_gimmickStage::FramesUntil(const std::function<bool()>& done, int max) {
  for (int i = 0; i <= max; ++i) {
    if (done()) return i;
    player.RunFrames(1);
  }
  return -1;
}

puzzleCharaBase* b_gimmickStage::Chara(int id) const {
  const auto& charas = player.charaManager()->useChara;
  return id < static_cast<int>(charas.size()) ? charas[id] : nullptr;
}

// A missing character gives a far-off position, so a cell comparison fails instead of crashing.
eng::Vec3 b_gimmickStage::Pos(int id) const {
  puzzleCharaBase* chara = Chara(id);
  return chara ? chara->object()->position() : eng::Vec3{-999, -999, -999};
}

eng::Animator* b_gimmickStage::CharaAnimator(int id) const {
  puzzleCharaBase* chara = Chara(id);
  return chara ? chara->aniCon : nullptr;
}
