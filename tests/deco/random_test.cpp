// Random choices of the decorations: drawn from the game's seeded source, so
// a seed repeats a garden exactly, and always inside the ranges of each design.
#include <gtest/gtest.h>

#include <cmath>

#include "blocks/terrain/block_chainTree.h"
#include "blocks/terrain/block_grassSpread.h"
#include "blocks/terrain/block_oneTree.h"
#include "blocks/terrain/block_rock.h"
#include "blocks/terrain/block_tsuta.h"
#include "decoStage.h"
#include "engine/core/object.h"

namespace {

class DecoRandom : public decoStage {
 protected:
  // Active copies under a spread's origin (the templates are hidden).
  static std::vector<const eng::Object*> Copies(const block_grassSpread* spread) {
    std::vector<const eng::Object*> out;
    for (const eng::Object* child : spread->grassOrigin->children()) {
      if (child->activeSelf()) out.push_back(child);
    }
    return out;
  }
  // Every decoration transform below the registry, in order.
  std::vector<float> Snapshot() const {
    std::vector<float> out;
    for (blockBase* b : Blocks<blockBase>()) {
      for (const eng::Object* o : b->object()->children()) {
        const eng::Vec3 p = o->position(), e = o->eulerAngles(), s = o->lossyScale();
        out.insert(out.end(), {p.x, p.y, p.z, e.x, e.y, e.z, s.x, o->activeSelf() ? 1.0f : 0.0f});
      }
    }
    return out;
  }
};

TEST_F(DecoRandom, SpreadScattersItsCountInsideItsRanges) {
  Open("deco_structure");
  block_grassSpread* spread = BlockAt<block_grassSpread>({4, 0, 0});
  ASSERT_NE(spread, nullptr);
  // The lawn takes the point's own values.
  EXPECT_EQ(spread->createCount, 12);
  const auto copies = Copies(spread);
  ASSERT_EQ(copies.size(), 12u);
  for (const eng::Object* asset : spread->assets) EXPECT_FALSE(asset->activeSelf());
  const eng::Vec3 origin = spread->grassOrigin->position();
  for (const eng::Object* copy : copies) {
    const eng::Vec3 d = copy->position() - origin;
    EXPECT_NEAR(d.y, 0, 1e-4f);
    EXPECT_LE(std::abs(d.x), 0.3f + 1e-4f);
    EXPECT_LE(std::abs(d.z), 0.3f + 1e-4f);
    EXPECT_GE(copy->localScale().x, 0.3f - 1e-4f);
    EXPECT_LE(copy->localScale().x, 0.5f + 1e-4f);
  }
}

TEST_F(DecoRandom, SpreadOfNoCopiesStillHidesItsTemplates) {
  Open("deco_structure");
  block_grassSpread* spread = BlockAt<block_grassSpread>({3, 0, 4});
  ASSERT_NE(spread, nullptr);
  EXPECT_EQ(spread->createCount, 0);
  EXPECT_TRUE(Copies(spread).empty());
  EXPECT_FALSE(spread->assets.empty());
}

TEST_F(DecoRandom, DesignRangesHoldOverManySeeds) {
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    Open("deco_structure", seed);
    // The white-green grass draws 8 to 14 copies, tilted at most 10 degrees.
    block_grassSpread* grass = BlockAt<block_grassSpread>({4, 0, 1});
    ASSERT_NE(grass, nullptr);
    EXPECT_GE(grass->createCount, 8);
    EXPECT_LT(grass->createCount, 15);
    EXPECT_EQ(Copies(grass).size(), static_cast<size_t>(grass->createCount));
    EXPECT_EQ(grass->randomRotate_max, eng::Vec3(10));
    EXPECT_EQ(grass->randomRotate_min, eng::Vec3(-10));

    block_chainTree* palm = BlockAt<block_chainTree>({0, 1, 3});
    ASSERT_NE(palm, nullptr);
    EXPECT_LE(std::abs(palm->chainRotateValue.x), 3.0f);
    EXPECT_LE(std::abs(palm->chainRotateValue.y), 10.0f);
    EXPECT_LE(std::abs(palm->chainRotateValue.z), 3.0f);
    for (int a = 0; a < 3; ++a) EXPECT_LE(std::abs(palm->swingRotateValue[a]), 1.0f);
    EXPECT_GE(palm->swingTime, 2.0f);
    EXPECT_LE(palm->swingTime, 4.0f);

    // Quarter turns for the rock; the ship keeps its heading.
    const float yaw = BlockAt<block_rock>({4, 1, 1})->object()->eulerAngles().y;
    EXPECT_NEAR(std::fmod(yaw + 0.01f, 90.0f), 0.01f, 0.02f) << yaw;
    EXPECT_NEAR_VEC(BlockAt<block_rock>({3, 1, 1})->object()->forward(), -1, 0, 0);

    // The jungle tree's size between its point's bounds.
    const float size =
        BlockAt<block_oneTree>({2, 1, 1})->object()->FindChild("model")->localScale().x;
    EXPECT_GE(size, 0.8f - 1e-4f);
    EXPECT_LE(size, 1.2f + 1e-4f);

    // The wall plant faces into the wall (away from its point) and shows one variant.
    block_tsuta* ivy = BlockAt<block_tsuta>({2, 0, 0});
    ASSERT_NE(ivy, nullptr);
    EXPECT_NEAR(ivy->object()->forward().z, 1, 1e-3f);
    EXPECT_EQ(CountActive(ivy->object(), "variant0") + CountActive(ivy->object(), "variant1"), 1);
  }
}

TEST_F(DecoRandom, ASeedRepeatsTheGardenAndAnotherChangesIt) {
  Open("deco_structure", 11);
  const auto first = Snapshot();
  Open("deco_structure", 11);
  EXPECT_EQ(Snapshot(), first);
  Open("deco_structure", 12);
  EXPECT_NE(Snapshot(), first);
}

}  // namespace
