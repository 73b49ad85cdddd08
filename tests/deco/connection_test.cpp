// Fences hide the end poles where a fence continues; bridges show their end
// pieces where no bridge follows.
#include <gtest/gtest.h>

#include "blocks/terrain/block_bridge.h"
#include "blocks/terrain/block_fence.h"
#include "blocks/terrain/point_fence.h"
#include "decoStage.h"
#include "engine/core/object.h"

namespace {

TEST(DecoFenceSide, FacingGivesTheSideTheFenceLooksTo) {
  using F = point_fence;
  struct Case {
    eng::Vec3 forward;
    F::vectorType was, want;
  };
  const Case cases[] = {
      {{1, 0, 0}, F::back, F::right},        {{-1, 0, 0}, F::back, F::left},
      {{0, 0, 1}, F::right, F::forward},     {{0, 0, -1}, F::right, F::back},
      {{0.7f, 0, 0.7f}, F::back, F::right},  // ties go to x
      {{0, 1, 0}, F::left, F::left},         // vertical keeps the value
      {{0.2f, 0, -0.9f}, F::right, F::back},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(F::ForwardTypeOf(c.forward, c.was), c.want)
        << c.forward.x << "," << c.forward.y << "," << c.forward.z;
  }
}

class DecoConnection : public decoStage {
 protected:
  void SetUp() override { Open("deco_structure"); }
  bool Shown(const blockBase* b, const char* path) const {
    const eng::Object* part = b->object()->FindChild(path);
    return part && part->activeSelf();
  }
};

TEST_F(DecoConnection, FencePolesShowOnlyWhereTheFenceEnds) {
  struct Case {
    eng::Vec3 cell;
    bool poleR, poleL;
  };
  const Case cases[] = {
      {{0, 1, 2}, false, true},  // facing +Z: the fence to its right goes on
      {{1, 1, 2}, true, false},  // a bridge to its right is not a fence
      {{3, 1, 2}, true, true},   // a lone fence
      {{4, 1, 3}, true, false},  // facing +X: its left is forward
      {{4, 1, 4}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cell.x << "," << c.cell.z);
    block_fence* fence = BlockAt<block_fence>(c.cell);
    ASSERT_NE(fence, nullptr);
    EXPECT_EQ(Shown(fence, "model/pole_R"), c.poleR);
    EXPECT_EQ(Shown(fence, "model/pole_L"), c.poleL);
  }
}

TEST_F(DecoConnection, BridgeEndsShowWhereNoBridgeFollows) {
  struct Case {
    eng::Vec3 cell;
    eng::Vec3 forward;
    bool endBehind, endAhead;  // unConnect_R, unConnect_L
  };
  const Case cases[] = {
      {{2, 1, 2}, {0, 0, 1}, true, false},
      {{2, 1, 3}, {0, 0, 1}, false, false},
      {{2, 1, 4}, {0, 0, -1}, true, false},  // facing back: its way ahead is -Z
      {{0, 1, 4}, {1, 0, 0}, true, true},    // a chain tree point beside it is no bridge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cell.x << "," << c.cell.z);
    block_bridge* bridge = BlockAt<block_bridge>(c.cell);
    ASSERT_NE(bridge, nullptr);
    EXPECT_NEAR_VEC(bridge->object()->forward(), c.forward);
    EXPECT_EQ(Shown(bridge, "model/unConnect_R"), c.endBehind);
    EXPECT_EQ(Shown(bridge, "model/unConnect_L"), c.endAhead);
  }
}

}  // namespace
