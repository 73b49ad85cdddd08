// A preview piece picks its look by preview block id and world design, and
// rises into place when shown, higher pieces later.
#include "stage/demoBlock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/headless.h"

namespace {

// Builds a piece with a small set of looks below it, named as the component expects, and then adds
// the component. Every look starts inactive, so one that is active in a test was switched on by
// the component.
class DemoBlock : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(eng::Headless::Begin({}));
    piece = eng::Object::Create("piece");
    for (const char* path : {"coneTree/0_tree", "stage/0_purpleDreamTop", "poleTree/0_poleTree_3",
                             "rock/0_rock", "bridge/0_bridge", "fence/0_fence", "fence/2_fence"}) {
      eng::Object* parent = piece;
      std::string rest = path;
      // Walks the path down to its last part and creates groups on the way. A group that exists is
      // used again: "fence/2_fence" joins the "fence" made for "fence/0_fence".
      for (size_t slash; (slash = rest.find('/')) != std::string::npos;) {
        const std::string name = rest.substr(0, slash);
        eng::Object* next = parent->FindChild(name);
        parent = next ? next : eng::Object::Create(name, parent);
        rest = rest.substr(slash + 1);
      }
      eng::Object::Create(rest, parent)->SetActive(false);
    }
    block = piece->AddComponent<demoBlock>();
  }
  void TearDown() override { eng::Engine::Reset(); }
  eng::Object* piece = nullptr;
  demoBlock* block = nullptr;
};

TEST_F(DemoBlock, PicksTheChildOfItsIdAndTurnsIt) {
  struct Case {
    int id, design;
    const char* child;
    float angle;
  };
  const Case cases[] = {
      {500, 0, "coneTree/0_tree", 0},       {10000, 0, "stage/0_purpleDreamTop", 0},
      {513, 0, "poleTree/0_poleTree_3", 0}, {600, 0, "rock/0_rock", 0},
      {521, 0, "bridge/0_bridge", 90},      {612, 0, "fence/0_fence", 180},
      {611, 2, "fence/2_fence", 90}};
  for (const Case& c : cases) {
    // One block goes through all cases, so each call also replaces the look of the case before.
    block->ReloadDemoBlock(c.id, c.design);
    eng::Object* shown = piece->FindChild(c.child);
    EXPECT_EQ(block->demoObject, shown) << c.id;
    EXPECT_TRUE(shown->activeSelf()) << c.id;
    // Brings negative angles into 0 to 360 before comparing: -270 becomes 90.
    EXPECT_NEAR(std::fmod(shown->localEulerAngles().y + 360, 360.0f), c.angle, 0.01f) << c.id;
  }
  // The previous look goes when another is picked; an unknown id shows nothing.
  eng::Object* last = block->demoObject;
  block->ReloadDemoBlock(300, 0);
  EXPECT_FALSE(last->activeSelf());
  EXPECT_EQ(block->demoObject, nullptr);
}

TEST_F(DemoBlock, RisesIntoPlaceHigherOnesLater) {
  // This call scales the piece itself, between 0 and 1, while the rise below scales the chosen
  // look.
  block->SetActiveDemoBlock(false, 500);
  EXPECT_EQ(piece->localScale(), eng::Vec3(0));
  block->SetActiveDemoBlock(true, 500);
  EXPECT_EQ(piece->localScale(), eng::Vec3(1));
  piece->SetLocalPosition({0, 2, 0});
  block->timeScale = 4;
  block->SetActive(true);
  EXPECT_TRUE(block->isRunning);
  EXPECT_EQ(block->demoObject->localScale(), eng::Vec3(0));
  // Height 2 at speed 4: half a second (and a little random) before it grows.
  for (int i = 0; i < 25; ++i) eng::Engine::StepFixed();
  // At 60 frames a second, 25 steps are about 0.42 s, still inside the wait of 2 / 4 = 0.5 s. The
  // 40 further steps bring it to about 1.08 s, enough for the wait and the growth.
  EXPECT_EQ(block->demoObject->localScale(), eng::Vec3(0));
  for (int i = 0; i < 40; ++i) eng::Engine::StepFixed();
  EXPECT_FALSE(block->isRunning);
  EXPECT_EQ(block->demoObject->localScale(), eng::Vec3(1));
  EXPECT_EQ(block->demoObject->localPosition(), block->firstPos);
}

TEST_F(DemoBlock, HiddenMidRiseItRestsAndCanRiseAgain) {
  block->ReloadDemoBlock(600, 0);
  block->SetActive(true);
  for (int i = 0; i < 3; ++i) eng::Engine::StepFixed();
  // Hiding the piece must end the rise and leave the look at full size, not stuck at the scale it
  // had reached.
  piece->SetActive(false);
  EXPECT_FALSE(block->isRunning);
  EXPECT_EQ(block->demoObject->localScale(), eng::Vec3(1));
  piece->SetActive(true);
  block->SetActive(true);
  EXPECT_TRUE(block->isRunning);
}

}  // namespace
