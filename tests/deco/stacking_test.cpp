// Decorations stacked to a height: pole trees, mine poles, hanging lamps,
// chain trees and cone trees.
#include <gtest/gtest.h>

#include <cmath>

#include "blocks/terrain/block_chainTree.h"
#include "blocks/terrain/block_coneTree.h"
#include "blocks/terrain/block_poleTree.h"
#include "blocks/terrain/block_subPole.h"
#include "blocks/terrain/block_suspend.h"
#include "decoStage.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"

namespace {

// Compares the pieces of stacked decorations with positions worked out from their cell and height.
// The scene is opened afresh for each test, which then fetches a block by its cell and reads the
// pieces through the block's own pointers. Middle pieces are gathered by Middles, which leaves out
// the hidden template they were copied from. The sway test also runs frames and makes a second
// chain tree by hand, filling in its fields before the first frame.
class DecoStacking : public decoStage {
 protected:
  void SetUp() override { Open("deco_structure"); }
};

// Active copies of the middle piece, in height order.
std::vector<eng::Vec3> Middles(const eng::Object* asset, const eng::Object* templatePiece) {
  std::vector<eng::Vec3> out;
  for (const eng::Object* child : asset->children()) {
    // Copies carry the template's name, so the template is told apart by pointer, and hidden
    // pieces by their own flag.
    if (child->name() == "middle" && child != templatePiece && child->activeSelf()) {
      out.push_back(child->position());
    }
  }
  // Sorted by y, so index i stands for a height whatever order the children were created in.
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.y < b.y; });
  return out;
}

TEST_F(DecoStacking, PoleTreeStacksMiddlesBetweenFootAndTop) {
  struct Case {
    eng::Vec3 cell;
    int height;
  };
  for (const Case& c : {Case{{0, 1, 0}, 1}, Case{{1, 1, 0}, 4}}) {
    SCOPED_TRACE(c.height);
    block_poleTree* pole = BlockAt<block_poleTree>(c.cell);
    ASSERT_NE(pole, nullptr);
    ASSERT_NE(pole->asset_middle, nullptr);
    EXPECT_FALSE(pole->asset_middle->activeSelf());
    const auto middles = Middles(pole->asset_middle->parent(), pole->asset_middle);
    // Foot and top take two levels: height 4 leaves 2 middles, at 1 and 2 above the cell. Height 1
    // would give -1, which max turns into none.
    ASSERT_EQ(static_cast<int>(middles.size()), std::max(c.height - 2, 0));
    for (size_t i = 0; i < middles.size(); ++i) {
      EXPECT_NEAR_VEC(middles[i], c.cell + eng::Vec3(0, static_cast<float>(i + 1), 0));
    }
    // The top is height - 1 above the cell: 3 up for height 4, and in the foot's own cell for
    // height 1.
    EXPECT_NEAR_VEC(pole->asset_top->position(), c.cell + eng::Vec3(0, c.height - 1.0f, 0));
    EXPECT_EQ(pole->collider->localScale(), eng::Vec3(1, c.height, 1));
  }
  // The stretched collider stops a step into any cell of the pole.
  eng::RaycastHit hit;
  // The pole of height 4 stands at x = 1 and fills y = 1 to 4. The ray enters at y = 4, its
  // topmost cell, so a hit shows that the stretch reaches the top.
  ASSERT_TRUE(eng::Physics::Raycast({0, 4, 0}, {1, 0, 0}, 1, hit));
  EXPECT_EQ(hit.object->name(), "collider");
}

TEST_F(DecoStacking, PolesAndLampsFaceTheirPointAndStackUpOrDown) {
  block_subPole* pole = BlockAt<block_subPole>({3, 1, 0});
  ASSERT_NE(pole, nullptr);
  const auto up = Middles(pole->asset_middle->parent(), pole->asset_middle);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_NEAR_VEC(up[0], 3, 2, 0);
  EXPECT_NEAR_VEC(pole->asset_top->position(), 3, 3, 0);
  for (const eng::Object* piece : {pole->asset_bottom, pole->asset_top}) {
    EXPECT_NEAR_VEC(piece->forward(), 1, 0, 0);
  }

  block_suspend* lamp = BlockAt<block_suspend>({4, 4, 0});
  ASSERT_NE(lamp, nullptr);
  const auto down = Middles(lamp->asset_middle->parent(), lamp->asset_middle);
  ASSERT_EQ(down.size(), 1u);
  // The lamp counts down from its own cell: y = 4, one middle at 3, the bottom at 2. The pole
  // above counts up in the same way.
  EXPECT_NEAR_VEC(down[0], 4, 3, 0);
  EXPECT_NEAR_VEC(lamp->asset_bottom->position(), 4, 2, 0);
  // The hanging lamp's point does not turn it: it faces its template's way.
  EXPECT_NEAR_VEC(lamp->asset_bottom->forward(), 0, 0, 1);
}

TEST_F(DecoStacking, ChainTreeGrowsShrinkingSegmentsUnderItsCrown) {
  block_chainTree* tree = BlockAt<block_chainTree>({0, 1, 3});
  ASSERT_NE(tree, nullptr);
  // Five segments and the top.
  ASSERT_EQ(tree->createChainObjects.size(), 6u);
  // One rotation fewer than there are objects: the crown has none of its own stored, as it moves
  // with the last segment.
  EXPECT_EQ(tree->createChainObjectFirstRotations.size(), 5u);
  EXPECT_NEAR_VEC(tree->createChainObjects[0]->position(), 0, 0, 3);  // dropped by 1
  EXPECT_NEAR_VEC(tree->bottomObject->position(), 0, 0, 3);
  for (int i = 1; i < 5; ++i) {
    const eng::Object* seg = tree->createChainObjects[i];
    const eng::Object* prev = tree->createChainObjects[i - 1];
    // Spacing and world scale both shrink by 0.85 per segment: about 0.85, 0.72, 0.61 and 0.52 for
    // i = 1 to 4.
    EXPECT_NEAR(glm::distance(seg->position(), prev->position()), std::pow(0.85f, i), 1e-3f) << i;
    EXPECT_NEAR(seg->lossyScale().x, std::pow(0.85f, i), 1e-3f) << i;
    EXPECT_EQ(seg->parent(), prev) << "a swaying chain hangs segment on segment";
  }
  EXPECT_EQ(tree->topObject->parent(), tree->createChainObjects[4]);
  // The crown sits where the last segment starts.
  EXPECT_LT(glm::distance(tree->topObject->position(), tree->createChainObjects[4]->position()),
            1e-3f);
}

TEST_F(DecoStacking, ChainTreeSwaysOnlyWithASwingTime) {
  block_chainTree* tree = BlockAt<block_chainTree>({0, 1, 3});
  ASSERT_NE(tree, nullptr);
  ASSERT_GT(tree->swingTime, 0);
  eng::Object* seg = tree->createChainObjects[2];
  const eng::Quat before = seg->localRotation();
  player.RunFrames(20);
  // The dot product of two equal rotations is 1 or -1, since q and -q turn alike. A value below
  // the limit therefore means the segment has turned.
  EXPECT_LT(std::abs(glm::dot(before, seg->localRotation())), 0.999999f) << "no sway";
  // The first segment stays put; the crown follows its segment.
  EXPECT_LT(glm::distance(tree->createChainObjects[0]->localEulerAngles(),
                          tree->createChainObjectFirstRotations[0]),
            1e-3f);

  // The same tree made with no swing time keeps every segment still.
  eng::Object* made = eng::Resources::Instantiate("block/object/w05_block_chainTree_cobaltYashi",
                                                  eng::Scene::Find("blockManager"));
  ASSERT_NE(made, nullptr);
  made->SetPosition({6, 1, 6});
  auto* still = made->GetComponent<block_chainTree>();
  // These fields must be set before the frame below, because a component's Start runs in that
  // frame and not at Instantiate.
  still->chainLength = 5;
  still->chainRangeValue = still->chainScaleValue = 0.85f;
  still->swingRotateValue = {1, 1, 1};
  still->swingTime = 0;
  player.RunFrames(1);
  ASSERT_EQ(still->createChainObjects.size(), 6u);
  EXPECT_TRUE(still->createChainObjectFirstRotations.empty());
  const eng::Quat fixed = still->createChainObjects[2]->rotation();
  player.RunFrames(20);
  EXPECT_GT(std::abs(glm::dot(fixed, still->createChainObjects[2]->rotation())), 0.999999f);
  // Without sway the segments hang directly on the tree and not on one another, so the chain's
  // hierarchy depends on swingTime.
  EXPECT_EQ(still->createChainObjects[2]->parent(), made);
}

TEST_F(DecoStacking, ConeTreeStacksShrinkingTiersByItsDesign) {
  struct Case {
    eng::Vec3 cell;
    int tiers;  // the purple berry tree has one tier fewer than its point asks
    float scaleRate, distance;
  };
  for (const Case& c : {Case{{1, 1, 3}, 3, 0.12f, 1}, Case{{3, 1, 3}, 2, 0.1f, 1}}) {
    SCOPED_TRACE(c.tiers);
    block_coneTree* tree = BlockAt<block_coneTree>(c.cell);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->treeSize, c.tiers);
    EXPECT_FALSE(tree->asset_coneObject->activeSelf());
    std::vector<const eng::Object*> tiers;
    for (const eng::Object* child : tree->object()->children()) {
      if (child->name() == "cone") tiers.push_back(child);
    }
    ASSERT_EQ(static_cast<int>(tiers.size()), c.tiers);
    const float base = tree->asset_coneObject->position().y;
    for (int i = 0; i < c.tiers; ++i) {
      // The gaps shrink as well: with distance 1, tiers 0, 1 and 2 sit at 0, 0.95 and 1.8 above
      // the template. At rate 0.12 their scales are 1, 0.88 and 0.76.
      EXPECT_NEAR(tiers[i]->position().y - base, i * c.distance * (1 - 0.05f * i), 1e-3f);
      EXPECT_NEAR(tiers[i]->localScale().x, 1 - c.scaleRate * i, 1e-3f);
    }
  }
}

}  // namespace
