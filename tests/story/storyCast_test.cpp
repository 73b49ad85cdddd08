// The story cast: the walking queue of five waypoints with its speeds and
// turning, the story camera's cuts and glides, a character's animation
// timeline and the trees that settle on the ground.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/animatedValues.h"
#include "engine/anim/animationClip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animatorController.h"
#include "engine/physics/physics.h"
#include "story/storyCastBase.h"
#include "story/storyCastManager.h"
#include "story/storyCast_camera.h"
#include "story/storyCast_chara.h"
#include "story/storyChara.h"
#include "story/storyObject_lowpolyTree.h"
#include "storyTestSupport.h"

namespace {

using eng::Object;
using eng::Vec3;

// Both helpers run one frame before they hand the component over, so a test starts with objects
// that have already been through their first update.
class StoryCastTest : public storyTest::StoryTest {
 protected:
  storyCast_chara* Walker(Vec3 at) {
    Object* o = Object::Create("walker");
    o->SetPosition(at);
    auto* chara = o->AddComponent<storyCast_chara>();
    Frame();
    return chara;
  }
  storyCast_camera* Camera() {
    Object* pivot = Object::Create("pivot");
    pivot->AddComponent<eng::AnimatedValues>();
    auto clip = std::make_shared<eng::AnimationClip>(storyCast_camera::kRateState, 1.0f);
    // The rate climbs from 0 to 1 over a one-second clip, so it tells how much of a glide is done.
    // The animator is created with speed 0, which holds the rate still until the camera sets it
    // going.
    clip->Value("", storyCast_camera::kRateValue, {{0, 0.0f}, {1, 1.0f}});
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddState(clip->name(), clip);
    pivot->AddComponent<eng::Animator>(controller)->speed = 0;
    Object::Create("Main Camera", pivot)->SetLocalPosition({0, 0, -8});
    auto* camera = pivot->AddComponent<storyCast_camera>();
    Frame();
    return camera;
  }
};

TEST_F(StoryCastTest, TheQueueKeepsFiveWaypointsAndWalksThemInOrder) {
  storyCast_chara* chara = Walker({0, 0, 0});
  auto* manager = Object::Create("cast")->AddComponent<storyCastManager>();
  manager->kolu_casualWear = chara;
  // Fifteen moves are offered to a queue of five. The first five are kept and the later ones
  // dropped, not swapped in, so the last slot holds x = 5. The move for an unknown name must leave
  // the walker alone.
  for (int i = 1; i <= 15; ++i) {
    manager->Action_Move("kolu_casualWear", {static_cast<float>(i), 0, 0}, 9999);
  }
  manager->Action_Move("somebody", {-50, 0, 0}, 9999);
  EXPECT_EQ(chara->moveToPos[4], Vec3(5, 0, 0));
  EXPECT_EQ(chara->moveSpeed[4], 9999);
  // A very fast waypoint is reached in one frame; the next starts on the next frame.
  std::vector<float> xs;
  for (int f = 0; f < 7; ++f) {
    Frame();
    xs.push_back(chara->object()->position().x);
  }
  // One waypoint is used up per frame; the last two frames stay at 5, which shows that the sixth
  // move was not stored elsewhere.
  EXPECT_EQ(xs, (std::vector<float>{1, 2, 3, 4, 5, 5, 5}));
  EXPECT_FALSE(chara->isMoving());
  // An emptied slot is marked by its speed, not by its position, since any position could be a
  // real goal.
  EXPECT_EQ(chara->moveSpeed[0], storyCastBase::moveSpeed_null);
}

TEST_F(StoryCastTest, WalkingAtItsSpeedNeverOvershootsAndTurnsTheShortWay) {
  storyCast_chara* chara = Walker({0, 0, 0});
  chara->Set_Move({3, 0, 0}, 1.5f);
  EXPECT_FLOAT_EQ(chara->targetAngle, 90);
  // At 200 degrees a second the quarter turn takes 90 / 200 = 0.45 s. Walking goes on meanwhile:
  // after 1 s in all the walker has covered 1.5 units.
  Seconds(0.45f);
  EXPECT_NEAR(chara->angleY, 90, 0.01f) << "200 degrees a second";
  Seconds(0.55f);
  EXPECT_NEAR(chara->object()->position().x, 1.5f, 0.03f);
  Seconds(1.5f);
  // Three units at 1.5 a second take 2 s, and 2.5 s have passed. The exact comparison shows that
  // the walker lands on its goal.
  EXPECT_EQ(chara->object()->position(), Vec3(3, 0, 0));
  // From 90 toward 340: the shorter way is down through 0.
  chara->Set_LookAt({std::sin(340 * 0.0174533f), 0, std::cos(340 * 0.0174533f)});
  Frame();
  EXPECT_LT(chara->angleY, 90);
  // The short way is 110 degrees and takes 0.55 s; the long way, 250 degrees, would need 1.25 s
  // and not be finished.
  Seconds(1);
  EXPECT_NEAR(chara->angleY, 340, 0.1f);
  EXPECT_NEAR(storyCastBase::GetAim({0, 0, 0}, {1, 0, 0}), 90, 0.01f);
  EXPECT_NEAR(storyCastBase::GetAim({0, 0, 0}, {-1, 0, 0}), 270, 0.01f);
}

TEST_F(StoryCastTest, CameraCutsHoldAndGlidesReachTheirGoalFromWhereTheyAre) {
  storyCast_camera* camera = Camera();
  Object* lens = camera->mainCamera;
  // A transition time of 0 is a cut: position and angle apply at once, while the -20 given for the
  // lens is left unused.
  camera->Transition({1, 2, 3}, {10, 90, 5}, {0, 0, -20}, 0);
  Seconds(0.5f);
  EXPECT_EQ(camera->object()->position(), Vec3(1, 2, 3));
  EXPECT_NEAR(camera->object()->eulerAngles().y, 90, 0.01f);
  EXPECT_EQ(lens->localPosition(), Vec3(0, 0, -8)) << "a cut keeps the arm";
  camera->Transition({11, 2, 3}, {10, 90, 5}, {0, 0, -18}, 10);
  Seconds(5);
  const Vec3 half = camera->object()->position();
  // Half of the ten seconds gives half of each path: x from 1 to 11 is at 6, and the lens from -8
  // to -18 is at -13.
  EXPECT_NEAR(half.x, 6, 0.1f);
  EXPECT_NEAR(lens->localPosition().z, -13, 0.1f);
  // A second glide from halfway starts there.
  camera->Transition({6, 12, 3}, {10, 90, 5}, {0, 0, -13}, 2);
  Frame();
  // Ten units in 2 s is less than 0.1 in one frame, whereas a restart from the first glide's
  // origin would be 5 units away.
  EXPECT_NEAR(glm::distance(camera->object()->position(), half), 0, 0.1f) << "one frame on";
  Seconds(2.1f);
  EXPECT_NEAR(glm::distance(camera->object()->position(), Vec3(6, 12, 3)), 0, 1e-3f);
  EXPECT_NEAR(lens->localPosition().z, -13, 1e-3f);
  Seconds(3);
  EXPECT_NEAR(glm::distance(camera->object()->position(), Vec3(6, 12, 3)), 0, 1e-3f);
}

TEST_F(StoryCastTest, AnActingCharacterPlaysItsFirstStateThenATriggerAfterEachWait) {
  auto controller = std::make_shared<eng::AnimatorController>();
  for (int type = 0; type < storyChara::kAnimationTypeCount; ++type) {
    const std::string name = storyChara::AnimationName(type);
    controller->AddState(name, std::make_shared<eng::AnimationClip>(name, 5.0f, true));
    controller->OnTrigger("", name, name);
  }
  Object* seat = Object::Create("seat");
  Object* model = Object::Create("model", seat);
  auto* animator = model->AddComponent<eng::Animator>(controller);
  auto* actor = seat->AddComponent<storyChara>();
  actor->model = model;
  actor->animationType = {storyChara::lookRight_onStarShip, storyChara::bikkuri_onStarShip,
                          storyChara::fallDownStarShip};
  // Each time is the wait before the next state: the first change comes at 1 s and the second at 1
  // + 2 = 3 s. The checks fall at 0.9, 1.1 and 3.1 s.
  actor->time = {1, 2, 1};
  Frame();
  EXPECT_EQ(animator->currentState(), "lookRight_onStarShip");
  Seconds(0.9f);
  EXPECT_EQ(animator->currentState(), "lookRight_onStarShip");
  Seconds(0.2f);
  EXPECT_EQ(animator->currentState(), "bikkuri_onStarShip");
  Seconds(2);
  EXPECT_EQ(animator->currentState(), "fallDownStarShip");
  EXPECT_EQ(storyChara::AnimationName(9), "");
  EXPECT_EQ(storyChara::AnimationName(-1), "");
}

TEST_F(StoryCastTest, TreesSettleOnTheGroundWithARandomSizeAndHeading) {
  Object* ground = Object::Create("ground");
  ground->SetPosition({0, -1, 0});
  // The box is 2 high and centred at y = -1, so its top lies at y = 0, where the tree must come to
  // rest. It reaches 5 units to each side, far short of the tree at x = 40.
  ground->AddComponent<eng::BoxCollider>(Vec3(0), Vec3(10, 2, 10));
  Object* over = Object::Create("tree");
  over->SetPosition({1, 5, 1});
  over->AddComponent<storyObject_lowpolyTree>();
  Object* away = Object::Create("tree");
  away->SetPosition({40, 5, 1});
  away->AddComponent<storyObject_lowpolyTree>();
  Frame();
  EXPECT_NEAR(glm::distance(over->position(), Vec3(1, 0, 1)), 0, 1e-4f);
  EXPECT_EQ(away->position(), Vec3(40, 5, 1)) << "over empty space it stays";
  for (Object* tree : {over, away}) {
    const Vec3 s = tree->localScale();
    // One random factor serves all three axes, so a tree keeps its proportions, and it is applied
    // even where no ground was found.
    EXPECT_EQ(s.x, s.y);
    EXPECT_EQ(s.x, s.z);
    EXPECT_GE(s.x, 1.0f);
    EXPECT_LE(s.x, 1.6f);
  }
}

}  // namespace
