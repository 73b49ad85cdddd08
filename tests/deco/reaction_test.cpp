// Plants that react to a character arriving on their ground cell and leaving it.
#include <gtest/gtest.h>

#include "blocks/terrain/block_flower.h"
#include "blocks/terrain/block_grassPole.h"
#include "blocks/terrain/block_lineGrass.h"
#include "blocks/terrain/block_tanpopo.h"
#include "decoStage.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/render/particleSystem.h"

namespace {

class DecoReaction : public decoStage {
 protected:
  void SetUp() override { Open("deco_react"); }
  // One step right; the player runs until the step has played out (the
  // arrival and its fall test), well inside the 0.3 s of a press animation.
  void StepRight() { player.PlayInput({"mr"}); }
};

TEST_F(DecoReaction, PlantsBendWhileACharacterStandsOnTheirCell) {
  block_flower* flower = BlockAt<block_flower>({1, 0, 0});
  block_grassPole* grass = BlockAt<block_grassPole>({2, 0, 0});
  block_lineGrass* line = BlockAt<block_lineGrass>({3, 0, 0});
  block_tanpopo* dandelion = BlockAt<block_tanpopo>({4, 0, 0});
  ASSERT_TRUE(flower && grass && line && dandelion);
  ASSERT_NE(flower->aniCon, nullptr);
  ASSERT_EQ(grass->aniCon.size(), 3u);
  ASSERT_EQ(line->aniCon.size(), 4u);
  ASSERT_EQ(dandelion->aniCon.size(), 3u);
  EXPECT_TRUE(line->canPass);
  EXPECT_EQ(flower->aniCon->currentState(), "idle");

  StepRight();  // onto the flower's cell
  EXPECT_EQ(flower->aniCon->currentState(), "onCharaStart");
  auto* puff = flower->effect_onCharaStart->GetComponent<eng::ParticleSystem>();
  ASSERT_NE(puff, nullptr);
  EXPECT_TRUE(puff->isAlive());
  for (eng::Animator* a : grass->aniCon) EXPECT_EQ(a->currentState(), "idle");

  StepRight();  // off the flower, onto the grass
  EXPECT_EQ(flower->aniCon->currentState(), "onCharaEnd");
  for (eng::Animator* a : grass->aniCon) EXPECT_EQ(a->currentState(), "onCharaStart");

  StepRight();  // onto the line of grass
  for (eng::Animator* a : grass->aniCon) EXPECT_EQ(a->currentState(), "onCharaEnd");
  for (eng::Animator* a : line->aniCon) EXPECT_EQ(a->currentState(), "onChara");

  StepRight();  // onto the dandelion
  for (eng::Animator* a : dandelion->aniCon) EXPECT_EQ(a->currentState(), "open");

  // The spring-back returns each plant to its sway.
  player.RunFrames(90);
  EXPECT_EQ(flower->aniCon->currentState(), "idle");
  for (eng::Animator* a : grass->aniCon) EXPECT_EQ(a->currentState(), "idle");
  for (eng::Animator* a : line->aniCon) EXPECT_EQ(a->currentState(), "idle");
}

TEST_F(DecoReaction, PlantsSwayAtTheirOwnPace) {
  block_grassPole* grass = BlockAt<block_grassPole>({2, 0, 0});
  ASSERT_NE(grass, nullptr);
  for (eng::Animator* a : grass->aniCon) {
    EXPECT_GE(a->speed, 0.5f);
    EXPECT_LE(a->speed, 1.0f);
  }
  EXPECT_NE(grass->aniCon[0]->speed, grass->aniCon[1]->speed);
  // The randomly scaled area stays between half and full size.
  const float scale = grass->modelArea->localScale().x;
  EXPECT_GE(scale, 0.5f);
  EXPECT_LE(scale, 1.0f);
  eng::Object* sway = grass->aniCon[0]->object()->FindChild("sway");
  const eng::Quat before = sway->localRotation();
  player.RunFrames(30);
  EXPECT_LT(std::abs(glm::dot(before, sway->localRotation())), 0.99999f);
}

}  // namespace
