// The flower-breaker swarm: with nothing bloomed the insects circle and
// leave; bloomed pots share the six insects in list order, are eaten and
// close, and a character standing on a flower falls.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "blocks/gimmick/block_flowerPot.h"
#include "engine/core/scene.h"
#include "eventPlay.h"
#include "events/puzzleEvent_bugFlowerBreaker.h"
#include "events/puzzleEvent_bugFlowerBreakerMushi.h"

namespace {

using Mushi = puzzleEvent_bugFlowerBreakerMushi;

// The stage played must contain the swarm event, since both lookups are dereferenced directly.
puzzleEvent_bugFlowerBreaker& Swarm(eventPlay& play) {
  return *play.EventObject("SET_bugFlowerBreaker")->GetComponent<puzzleEvent_bugFlowerBreaker>();
}

// Counts exact name matches among the roots of the current scene only; an object parented under
// another is not counted.
int CountObjects(const std::string& name) {
  int n = 0;
  for (eng::Object* root : eng::Engine::scene().roots()) n += root->name() == name ? 1 : 0;
  return n;
}

// The waits add up from the trigger: circling is checked at 1 s, leaving at 2.2 s, and the return
// to rest at 3.4 s. Insects are hidden by a scale of zero, so the same objects can be checked
// throughout.
TEST(BugFlowerBreaker, WithNothingBloomedTheInsectsCircleAndLeave) {
  eventPlay play("event_bugFlowerBreaker.stage");
  auto& swarm = Swarm(play);
  for (Mushi* m : swarm.mushi) EXPECT_EQ(m->object()->localScale(), eng::Vec3(0)) << "hidden";
  play.pm().PlayPuzzleEventAction();
  play.Seconds(1);
  for (Mushi* m : swarm.mushi) {
    EXPECT_EQ(m->actionType, Mushi::moveRotate);
    EXPECT_EQ(m->object()->localScale(), eng::Vec3(1));
    EXPECT_NEAR(m->object()->position().y, Mushi::ringHeight, 1e-3f);
  }
  play.Seconds(1.2f);
  for (Mushi* m : swarm.mushi) EXPECT_EQ(m->actionType, Mushi::moveExit);
  play.Seconds(1.2f);
  for (Mushi* m : swarm.mushi) {
    EXPECT_EQ(m->actionType, Mushi::_none);
    EXPECT_EQ(m->object()->localScale(), eng::Vec3(0));
  }
  EXPECT_EQ(CountObjects("mushiAttackEffect"), 0);
  EXPECT_EQ(play.misses, 0);
}

struct BloomCase {
  const char* name;
  std::array<bool, 2> bloomed;
  // Indexes into `flowerPots`, counting closed pots too: with only the second bloomed, each entry
  // is 1, not 0.
  std::array<int, 6> target;  // pot index each insect attacks
};

class BugFlowerBreakerTargets : public ::testing::TestWithParam<BloomCase> {};

TEST_P(BugFlowerBreakerTargets, InsectsShareTheBloomedPotsInListOrder) {
  const BloomCase& c = GetParam();
  eventPlay play("event_bugFlowerBreaker.stage");
  auto& swarm = Swarm(play);
  ASSERT_EQ(swarm.flowerPots.size(), 2u) << "the pots register with the event";
  for (size_t i = 0; i < 2; ++i) {
    if (c.bloomed[i]) swarm.flowerPots[i]->OpenFlower();
  }
  play.pm().PlayPuzzleEventAction();
  play.Seconds(2.1f);
  for (size_t i = 0; i < swarm.mushi.size(); ++i) {
    EXPECT_EQ(swarm.mushi[i]->actionType, Mushi::attackFlower) << i;
    // Targets are compared by position, which tells the pots apart only because they stand in
    // different places.
    const eng::Vec3 pot = swarm.flowerPots[static_cast<size_t>(c.target[i])]->object()->position();
    EXPECT_EQ(swarm.mushi[i]->targetFlowerPosition, pot) << "insect " << i;
  }
  play.Seconds(1);
  // The bools add up as numbers: 2 for "both", 1 for "secondOnly". That is one effect per eaten
  // pot, however many insects share it.
  EXPECT_EQ(CountObjects("mushiAttackEffect"), c.bloomed[0] + c.bloomed[1]);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(swarm.flowerPots[i]->isFlowerOpen, c.bloomed[i]) << "eaten, not yet closed";
  }
  // Now 4.1 s after the trigger; at 3.1 s the eaten pots were still open.
  play.Seconds(1);
  for (block_flowerPot* pot : swarm.flowerPots) EXPECT_FALSE(pot->isFlowerOpen);
}

// With two pots bloomed the insects alternate, insect i taking pot i % 2; with one, all six take
// it.
INSTANTIATE_TEST_SUITE_P(
    Pots, BugFlowerBreakerTargets,
    ::testing::Values(BloomCase{"both", {true, true}, {0, 1, 0, 1, 0, 1}},
                      BloomCase{"secondOnly", {false, true}, {1, 1, 1, 1, 1, 1}}),
    [](const ::testing::TestParamInfo<BloomCase>& info) { return std::string(info.param.name); });

TEST(BugFlowerBreaker, ABloomedFlowerIsAStepUntilTheInsectsEatIt) {
  eventPlay play("event_flowerStep.stage");
  auto& swarm = Swarm(play);
  ASSERT_EQ(swarm.flowerPots.size(), 1u);
  block_flowerPot* pot = swarm.flowerPots[0];
  puzzleCharaBase& kolu = play.Chara(0);
  // Two above the pot's own position: one for standing on the pot, one more for the flower.
  const eng::Vec3 onFlower = pot->object()->position() + eng::Vec3(0, 2, 0);
  // The acorn rolls onto the pot; the next step climbs the flower it leaves.
  ASSERT_TRUE(play.Play("mr,mr"));
  ASSERT_TRUE(pot->isFlowerOpen);
  EXPECT_EQ(kolu.object()->position(), onFlower) << "climbed like a one-high block";
  // No move is played here, so a character that was going to drop would have time to.
  play.Seconds(1);
  EXPECT_EQ(kolu.object()->position(), onFlower) << "a bloomed flower carries a character";
  EXPECT_EQ(play.pm().step, 2);
  play.pm().PlayPuzzleEventAction();
  // Chosen to end just before the flower closes, between the open pot at 3.1 s and the closed one
  // at 4.1 s in the test above. A change to the swarm's timing must be followed here.
  play.Seconds(3.9f);
  EXPECT_EQ(kolu.object()->position(), onFlower) << "still standing while the flower is eaten";
  play.Seconds(1);
  play.Settle();
  EXPECT_FALSE(pot->isFlowerOpen);
  EXPECT_EQ(kolu.object()->position(), onFlower - eng::Vec3(0, 1, 0)) << "down onto the pot";
}

}  // namespace
