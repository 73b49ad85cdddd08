// The red circuit: two floor buttons holding one colour, a lever refused
// while a button holds it, switch boxes of both defaults, the bridge counter
// and the poles of a fence row.
#include "b_gimmickStage.h"
#include "blocks/gimmick/block_button.h"
#include "blocks/gimmick/block_switch.h"
#include "blocks/gimmick/block_switchBox.h"
#include "blocks/gimmick/block_switchBridge.h"
#include "blocks/gimmick/block_switchFence.h"
#include "blocks/gimmick/gimmickParts.h"
#include "engine/anim/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/particleSystem.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleManager.h"

namespace {

// Each test starts on a freshly opened circuit stage with red off. Play codes move the two
// characters, and what the blocks show is compared with the shared colour state in puzzleManager.
class a_circuit : public b_gimmickStage {
 protected:
  void SetUp() override { Open("gimmick_circuit"); }
  bool Red() const { return pm()->Get_IsOnSwitchGimmick(puzzleManager::red); }
  // The frames after the button let the reset and the colour change that follows it run out before
  // anything is checked.
  void Reset() {
    pm()->PushResetButton();
    Frames(60);
  }
};

// The colour must not be a plain flag that each button sets and clears, or the first release would
// switch it off under the other character.
TEST_F(a_circuit, TwoButtonsOfOneColourHoldItUntilBothAreFree) {
  const int pushes = Record(coreManager::gimmickCount_button);
  Play("mr");
  EXPECT_TRUE(Red());
  // The code cc changes the character in control, so sefi now steps onto the second button.
  Play("cc,mr");
  EXPECT_TRUE(Red());
  Play("cc,mr");  // kolu steps off; sefi still holds the colour
  EXPECT_FALSE(BlockAt<block_button>({1, 1, 0})->isPush);
  EXPECT_TRUE(Red());
  Play("cc,mr");
  EXPECT_FALSE(Red());
  // Each of the two presses counts once; the two releases add nothing.
  EXPECT_EQ(Record(coreManager::gimmickCount_button), pushes + 2);
}

TEST_F(a_circuit, ButtonCapSinksAndIsPaintedInItsColour) {
  block_button* button = BlockAt<block_button>({1, 1, 0});
  ASSERT_NE(button, nullptr);
  const eng::Color red = pm()->Get_GimmickColor(puzzleManager::red, puzzleManager::normal);
  const eng::Color cap = gimmickParts::SlotColor(button->buttonObject, 0);
  EXPECT_NEAR(cap.r, red.r, 1e-3f);
  EXPECT_NEAR(cap.g, red.g, 1e-3f);
  Play("mr");
  // The cap moves down by 0.14 in its own local space while pressed. The next step to the right
  // leaves the button and brings it back to 0.
  EXPECT_CELL(button->buttonObject->localPosition(), 0, -0.14f, 0);
  Play("mr");
  EXPECT_CELL(button->buttonObject->localPosition(), 0, 0, 0);
}

TEST_F(a_circuit, LeverFlipIsRefusedWhileAButtonHoldsTheColour) {
  block_switch* lever = BlockAt<block_switch>({3, 1, 2});
  ASSERT_NE(lever, nullptr);
  // Two steps bring sefi within reach of the lever, which canUseHandle reports.
  Play("cc,mr,mr");
  EXPECT_TRUE(lever->canUseHandle);
  const int flips = Record(coreManager::gimmickCount_switch);
  Play("sgre");
  EXPECT_TRUE(Red());
  // The lever follows the colour some frames after the action, so its side is read only then.
  Frames(2);
  EXPECT_EQ(lever->toDeltaValue, -1);
  EXPECT_EQ(Record(coreManager::gimmickCount_switch), flips + 1);
  EXPECT_EQ(CharaAnimator(1)->currentState(), "gimmickOperation_switch");

  Play("cc,mr");  // kolu onto a red button: already on, no change
  // Sefi pulls again, which would turn red off, but kolu's button holds it. The colour, the
  // lever's side and the flip count must all stay as they were.
  Play("cc,sgre");
  Frames(2);
  EXPECT_TRUE(Red());
  EXPECT_EQ(lever->toDeltaValue, -1);
  EXPECT_EQ(Record(coreManager::gimmickCount_switch), flips + 1);
  // The refused pull is still recorded in the play code, as the second sgre shows.
  EXPECT_EQ(pm()->playCode, "cc,mr,mr,sgre,cc,mr,cc,sgre,");
}

// One box can be passed while red is off and the other while it is on, so each change of the
// colour swaps them.
TEST_F(a_circuit, SwitchBoxesOfBothDefaultsSwapWithTheColour) {
  block_switchBox* passable = BlockAt<block_switchBox>({5, 1, 0});
  block_switchBox* solid = BlockAt<block_switchBox>({5, 1, 1});
  ASSERT_TRUE(passable && solid);
  EXPECT_TRUE(passable->canPass);
  EXPECT_FALSE(passable->activeObject->activeSelf());
  EXPECT_TRUE(passable->anActiveObject->activeSelf());
  EXPECT_FALSE(solid->canPass);
  EXPECT_TRUE(solid->activeObject->activeSelf());
  ASSERT_EQ(passable->openEffect.size(), 2u);
  EXPECT_EQ(passable->openEffect[0]->playCount(), 0);  // the start look has no effect

  Play("mr");
  // The boxes take up the new colour on a later frame, not within the action itself.
  Frames(1);
  EXPECT_FALSE(passable->canPass);
  EXPECT_TRUE(passable->activeObject->activeSelf());
  EXPECT_EQ(passable->openEffect[0]->playCount(), 1);
  EXPECT_TRUE(solid->canPass);
  EXPECT_FALSE(solid->activeObject->activeSelf());
  // The effect plays when a box turns solid, not when it opens. Red on therefore plays it for the
  // first box only, and red off for the second.
  EXPECT_EQ(solid->openEffect[0]->playCount(), 0);

  Play("mr");
  Frames(1);
  EXPECT_TRUE(passable->canPass);
  EXPECT_FALSE(solid->canPass);
  EXPECT_EQ(solid->openEffect[0]->playCount(), 1);
}

TEST_F(a_circuit, BridgeCountsEveryChangeButItsStart) {
  block_switchBridge* bridge = BlockAt<block_switchBridge>({6, 0, 2});
  ASSERT_NE(bridge, nullptr);
  auto* col = bridge->GetComponent<eng::BoxCollider>();
  const int start = Record(coreManager::gimmickCount_bridge);
  EXPECT_FALSE(col->enabled());  // away while red is off
  EXPECT_EQ(bridge->aniCon->currentState(), "close");
  // The bridge has already taken its starting position by now, and that first change was not
  // counted.
  EXPECT_FALSE(bridge->isFirst);

  Play("mr");
  Frames(1);
  EXPECT_TRUE(col->enabled());
  EXPECT_EQ(bridge->aniCon->currentState(), "open");
  EXPECT_EQ(Record(coreManager::gimmickCount_bridge), start + 1);

  // The reset hook and the colour-off change that follows both swing it away.
  Reset();
  EXPECT_FALSE(Red());
  EXPECT_FALSE(col->enabled());
  // One opening and the two closing changes of the reset make 3. The second one counts although
  // the bridge is already away.
  EXPECT_EQ(Record(coreManager::gimmickCount_bridge), start + 3);
}

// The row covers x 3 to 5. Its left end shows only the left pole, its right end only the right
// one, and the middle piece none.
TEST_F(a_circuit, FenceRowShowsPolesOnlyAtItsEnds) {
  struct Case {
    int x;
    bool poleR, poleL;
  };
  for (const Case& c : {Case{3, false, true}, Case{4, false, false}, Case{5, true, false}}) {
    block_switchFence* fence = BlockAt<block_switchFence>({static_cast<float>(c.x), 1, 3});
    ASSERT_NE(fence, nullptr) << c.x;
    EXPECT_EQ(fence->object()->FindChild("moveObject/move/pole_R")->activeSelf(), c.poleR) << c.x;
    EXPECT_EQ(fence->object()->FindChild("moveObject/move/pole_L")->activeSelf(), c.poleL) << c.x;
  }
  block_switchFence* fence = BlockAt<block_switchFence>({4, 1, 3});
  EXPECT_TRUE(fence->GetComponent<eng::BoxCollider>()->enabled());
  Play("mr");
  Frames(1);
  // With red on the fence opens and its collider goes, so the cell no longer blocks.
  EXPECT_FALSE(fence->GetComponent<eng::BoxCollider>()->enabled());
  EXPECT_EQ(fence->aniCon->currentState(), "open");
}

}  // namespace
