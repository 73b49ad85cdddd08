// The animator controllers of the templates against what the game plays:
// every state name the character table and the gimmick blocks play exists;
// clips never move what the rules read (the character's root, collider and
// model anchor); one-shots end in the rest pose; idle gestures come on their
// own layer and running cuts them short.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "content/templates/chara/charaModel.h"
#include "content/templates/chara/charaRig.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"

namespace {

using eng::Object;

// The engine is reset before and after each test, so objects instantiated from one template cannot
// leak into the next case.
class LooksAnimator : public ::testing::Test {
 protected:
  void SetUp() override { eng::Engine::Reset(); }
  void TearDown() override { eng::Engine::Reset(); }
  // An empty path means the root itself. Null stands for a missing child as well as for a child
  // without an animator, so a failed lookup does not tell which of the two it was.
  static eng::Animator* AnimatorAt(Object* root, const std::string& path) {
    Object* o = path.empty() ? root : root->FindChild(path);
    return o ? o->GetComponent<eng::Animator>() : nullptr;
  }
};

// The character's animation table: the state each name plays (the names that
// only set parameters are checked by their transitions below).
const std::vector<std::string> kCharaStates = {"stay",
                                               "run",
                                               "catch",
                                               "step",
                                               "gimmickOperation_handleLeft",
                                               "gimmickOperation_handleRight",
                                               "press",
                                               "jumpSplash",
                                               "truckRun",
                                               "truckEnd",
                                               "gimmickOperation_switch",
                                               "startPuzzle",
                                               "deadAway",
                                               "slip",
                                               "overWindKeep",
                                               "overWindMove",
                                               "overWindStop",
                                               "onChara",
                                               "getGoalPiece",
                                               "crime",
                                               "cannonFly",
                                               "cannonInTo",
                                               "highFallPinch",
                                               "fall",
                                               "freedom0",
                                               "freedom1",
                                               "freedom2"};

class LooksChara : public LooksAnimator, public ::testing::WithParamInterface<const char*> {};

TEST_P(LooksChara, EveryStateTheTablePlaysExists) {
  Object* chara = eng::Resources::Instantiate(GetParam());
  ASSERT_NE(chara, nullptr);
  eng::Animator* a = AnimatorAt(chara, "chara");
  ASSERT_NE(a, nullptr);
  // EXPECT keeps the loop going, so one run names every missing state and not just the first.
  for (const std::string& s : kCharaStates) EXPECT_TRUE(a->HasState(s)) << s;
}

TEST_P(LooksChara, ClipsMoveOnlyTheModelAndOneShotsEndAtRest) {
  Object* chara = eng::Resources::Instantiate(GetParam());
  // The root stands away from the origin so that a clip writing a zero position to it would show;
  // at (0, 0, 0) such a clip would pass unnoticed.
  chara->SetPosition({2, 1, 3});
  eng::Animator* a = AnimatorAt(chara, "chara");
  Object* anchor = chara->FindChild("chara");
  auto* box = chara->GetComponent<eng::BoxCollider>();
  ASSERT_TRUE(a && anchor && box);
  const eng::Vec3 center = box->center(), size = box->size();
  for (const std::string& s : kCharaStates) {
    // Layer -1 leaves it to the animator to find the layer that holds the state. The list needs
    // this, since the freedom gestures live on layer 1 and the others play on the base layer.
    a->Play(s, -1, 0);
    // 150 steps of 1/60 s cover 2.5 s of each state. Checking after every step also catches a clip
    // that moves the root and brings it back, and ASSERT stops at the first bad step instead of
    // reporting up to 150.
    for (int i = 0; i < 150; ++i) {
      a->Advance(1.0f / 60);
      ASSERT_EQ(chara->position(), eng::Vec3(2, 1, 3)) << s;
      ASSERT_EQ(anchor->localPosition(), eng::Vec3(0)) << s;
      ASSERT_EQ(anchor->localScale(), eng::Vec3(1)) << s;
    }
    EXPECT_EQ(box->center(), center);
    EXPECT_EQ(box->size(), size);
  }
  // One-shots hold the rest pose once they have played through.
  for (const char* s : {"step", "press", "gimmickOperation_switch", "crime", "slip", "onChara"}) {
    a->Play(s, 0, 0);
    // One jump of 3 s carries the clip past its end. The state must still be current afterwards:
    // isRun is false here, and the joints are compared with the rest pose while the one-shot holds
    // its last frame.
    a->Advance(3);
    ASSERT_EQ(a->currentState(), s);
    for (const std::string& joint : charaRig::Joints()) {
      Object* j = anchor->FindChild(joint);
      ASSERT_NE(j, nullptr) << joint;
      const charaRig::Pose& rest = charaRig::Rest(joint);
      // The breath layer keeps moving the head's height and the body's size.
      if (joint != charaModel::kHead) {
        EXPECT_LT(glm::distance(j->localPosition(), rest.position), 1e-3f) << s << " " << joint;
      }
      // Only the one moving channel of each breathing joint is left out: the head's scale and the
      // body's position are still compared.
      if (joint != charaModel::kBody) {
        EXPECT_LT(glm::distance(j->localScale(), rest.scale), 1e-3f) << s << " " << joint;
      }
      // A quaternion and its negative describe the same rotation, hence the absolute value. A dot
      // product above 0.9999 allows a difference of about 1.6 degrees.
      EXPECT_GT(std::abs(glm::dot(j->localRotation(), eng::EulerToQuat(rest.euler))), 0.9999f)
          << s << " " << joint;
    }
  }
}

TEST_P(LooksChara, RunFollowsIsRunAndGesturesComeOnTheirOwnLayer) {
  Object* chara = eng::Resources::Instantiate(GetParam());
  eng::Animator* a = AnimatorAt(chara, "chara");
  a->SetBool("isRun", true);
  // Setting a parameter changes no state by itself; the animator has to be advanced a little
  // before the transition shows.
  a->Advance(0.02f);
  EXPECT_EQ(a->currentState(), "run");
  a->SetBool("isRun", false);
  a->Advance(0.02f);
  EXPECT_EQ(a->currentState(), "stay");
  for (int id = 0; id < 3; ++id) {
    // The number goes in before the trigger, because it picks the gesture the trigger starts: 1
    // leads to freedom1.
    a->SetInteger("freedomID", id);
    a->SetTrigger("freedom");
    a->Advance(0.02f);
    EXPECT_EQ(a->currentState(1), "freedom" + std::to_string(id));
    EXPECT_EQ(a->currentState(), "stay");  // the base layer does not move
    // Playing the gesture out brings layer 1 back to noGesture, so the next number starts from the
    // same state as the first.
    a->Advance(3);
    EXPECT_EQ(a->currentState(1), "noGesture");
  }
  // This gesture is only 0.02 s old when isRun is set, so the return to noGesture below comes from
  // running and not from the clip's end.
  a->SetInteger("freedomID", 1);
  a->SetTrigger("freedom");
  a->Advance(0.02f);
  a->SetBool("isRun", true);
  a->Advance(0.02f);
  EXPECT_EQ(a->currentState(1), "noGesture");
  EXPECT_EQ(a->currentState(), "run");
  // After a one-shot has played through, running takes over again.
  a->Play("press");
  a->Advance(0.1f);
  EXPECT_EQ(a->currentState(), "press");
  a->Advance(1);
  EXPECT_EQ(a->currentState(), "run");
}

// Test names may hold only letters, digits and underscores, so the path's slash has to go. Cutting
// 17 characters from "chara/puzzleChara_kolu" leaves "_kolu"; a template with a shorter prefix
// would need another number.
INSTANTIATE_TEST_SUITE_P(Templates, LooksChara,
                         ::testing::Values("chara/puzzleChara_kolu", "chara/puzzleChara_sefi"),
                         [](const auto& info) { return std::string(info.param).substr(17); });

// One row per block template. The two child paths start from different objects: animator is looked
// up below the block's root, moving below the object that carries the animator.
struct GimmickCase {
  const char* path;      // template
  const char* animator;  // child with the animator ("" the root)
  std::vector<std::string> states;
  const char* moving;  // a part the clips move, below the animator
};

// GoogleTest finds this overload by argument-dependent lookup and names a failing case by its
// template path instead of dumping the struct's bytes.
void PrintTo(const GimmickCase& c, std::ostream* out) {
  *out << c.path;
}

class LooksGimmick : public LooksAnimator, public ::testing::WithParamInterface<GimmickCase> {};

TEST_P(LooksGimmick, EveryPlayedStateExistsAndMovesItsPart) {
  const GimmickCase& c = GetParam();
  Object* block = eng::Resources::Instantiate(c.path);
  ASSERT_NE(block, nullptr);
  eng::Animator* a = AnimatorAt(block, c.animator);
  ASSERT_NE(a, nullptr) << c.animator;
  Object* part = a->object()->FindChild(c.moving);
  // An empty name means the animator's own object, whatever the lookup above returned for it.
  if (!*c.moving) part = a->object();
  ASSERT_NE(part, nullptr) << c.moving;
  for (const std::string& s : c.states) EXPECT_TRUE(a->HasState(s)) << s;
  // Some state of each gimmick really moves the part (no neutral clips left).
  bool moved = false;
  for (const std::string& s : c.states) {
    a->Play(s, -1, 0);
    const eng::Vec3 p0 = part->localPosition(), s0 = part->localScale();
    const eng::Quat r0 = part->localRotation();
    for (int i = 0; i < 12; ++i) a->Advance(0.02f);
    // The pose is compared 12 * 0.02 = 0.24 s after the state began. A shift or a scale change
    // above 0.001, or a turn of more than about 1.6 degrees, counts as movement.
    moved = moved || glm::distance(p0, part->localPosition()) > 1e-3f ||
            glm::distance(s0, part->localScale()) > 1e-3f ||
            std::abs(glm::dot(r0, part->localRotation())) < 0.9999f;
    EXPECT_EQ(a->currentState(), s) << "a played state stays current";
  }
  EXPECT_TRUE(moved) << c.path;
  // The block's own collider never moves.
  EXPECT_EQ(block->localPosition(), eng::Vec3(0));
}

INSTANTIATE_TEST_SUITE_P(
    Templates, LooksGimmick,
    ::testing::Values(
        GimmickCase{
            "block/gimmick/block_switchBridge", "model/gimmickBridgeAxie", {"open", "close"}, ""},
        GimmickCase{"block/gimmick/block_switchFence", "moveObject", {"open", "close"}, "move"},
        GimmickCase{"block/gimmick/block_keyHole", "model_keyHole", {"stay", "open"}, ""},
        GimmickCase{"block/gimmick/block_cannon", "model_cannon", {"stay", "shot"}, ""},
        GimmickCase{
            "block/gimmick/block_beltconveyer", "model", {"stay", "rotate", "speedDown"}, "arrows"},
        GimmickCase{"block/gimmick/block_truck",
                    "truck/collider/model_truck",
                    {"model_truck_stop", "model_truck_run"},
                    ""},
        GimmickCase{"block/gimmick/block_jumpSplash_whiteSalt", "", {"stay", "splash"}, "model"}),
    [](const auto& info) {
      // The part after the last slash becomes the test name, as in block_cannon. It has to be
      // unique among the rows and free of slashes.
      const std::string p = info.param.path;
      return p.substr(p.rfind('/') + 1);
    });

}  // namespace
