// Ray casts against box colliders: the axis-aligned cases the game's grid rays are.
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/random.h"

using namespace eng;

namespace {

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Reset(); }
  void TearDown() override {
    Physics::SetCrossCheck(false);
    Engine::Reset();
  }
  Object* Box(const char* name, Vec3 pos, Vec3 size = {1, 1, 1}) {
    Object* o = Object::Create(name);
    o->SetPosition(pos);
    o->AddComponent<BoxCollider>(Vec3(0), size);
    return o;
  }
};

TEST_F(PhysicsTest, AxisAlignedCases) {
  Box("cell", {0, 0, 0});
  struct Case {
    const char* what;
    Vec3 origin, dir;
    float maxDistance;
    bool hit;
    float distance;
  };
  const Case cases[] = {
      {"along +x from the left", {-2, 0, 0}, {1, 0, 0}, 5, true, 1.5f},
      {"along -y from above (a character on top)", {0, 1, 0}, {0, -1, 0}, 1, true, 0.5f},
      {"short of the box", {-2, 0, 0}, {1, 0, 0}, 1.4f, false, 0},
      {"exactly reaching the face", {-2, 0, 0}, {1, 0, 0}, 1.5f, true, 1.5f},
      {"pointing away", {-2, 0, 0}, {-1, 0, 0}, 5, false, 0},
      {"origin inside is not hit", {0.2f, 0, 0}, {1, 0, 0}, 5, false, 0},
      {"origin on a face, entering", {-0.5f, 0, 0}, {1, 0, 0}, 5, true, 0},
      {"origin on a face, leaving", {0.5f, 0, 0}, {1, 0, 0}, 5, false, 0},
      {"parallel beside the box", {-2, 0.7f, 0}, {1, 0, 0}, 5, false, 0},
      {"grazing the top edge plane", {-2, 0.5f, 0}, {1, 0, 0}, 5, true, 1.5f},
      {"diagonal onto an edge", {-1, 1, 0}, {1, -1, 0}, 5, true, 0.70710677f},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool got = Physics::Raycast(c.origin, c.dir, c.maxDistance, hit);
    EXPECT_EQ(got, c.hit) << c.what;
    if (got && c.hit) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-4) << c.what;
    }
  }
}

TEST_F(PhysicsTest, NearestOfSeveralAndSkipsDisabledAndInactive) {
  Object* far = Box("far", {4, 0, 0});
  Object* mid = Box("mid", {2, 0, 0});
  Object* near = Box("near", {1, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 10, hit));
  EXPECT_EQ(hit.object, near);
  EXPECT_NEAR(hit.point.x, 0.5f, 1e-5);
  EXPECT_NEAR(hit.normal.x, -1, 1e-5);
  near->GetComponent<BoxCollider>()->SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 10, hit));
  EXPECT_EQ(hit.object, mid);
  mid->SetActive(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 10, hit));
  EXPECT_EQ(hit.object, far);
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 10).size(), 1u);
}

TEST_F(PhysicsTest, RotatedAndScaledBoxes) {
  Object* o = Box("long", {0, 0, 3}, {1, 1, 1});
  o->SetLocalScale({4, 1, 1});         // 4 wide along its own x
  o->SetLocalEulerAngles({0, 90, 0});  // now 4 long along world z
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, hit));
  EXPECT_NEAR(hit.distance, 1.0f, 1e-4);
  EXPECT_FALSE(Physics::Raycast({1, 0, 3}, {0, 0, 1}, 10, hit));  // only 1 wide along x now
  // A child collider offset by its centre follows the parent.
  Object* parent = Object::Create("parent");
  parent->SetPosition({0, 5, 0});
  Object* c = Object::Create("c", parent);
  c->AddComponent<BoxCollider>(Vec3(0, 1, 0), Vec3(1));
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, 10, hit));
  EXPECT_EQ(hit.object, c);
  EXPECT_NEAR(hit.distance, 5.5f, 1e-4);
}

// The grid files a box by where it stands when a ray comes: moves of the box
// or of a parent, new centres and sizes all count; ties go to the first made.
TEST_F(PhysicsTest, GridFollowsMovesAndKeepsCreationOrderForTies) {
  Object* first = Box("first", {3, 0, 0});
  Object* second = Box("second", {3, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 5, hit));
  EXPECT_EQ(hit.object, first);
  // Filed again, the first now comes after the second in its cell.
  first->SetPosition({3, 4, 0});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 5, hit));
  EXPECT_EQ(hit.object, second);
  first->SetPosition({3, 0, 0});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 5, hit));
  EXPECT_EQ(hit.object, first);

  Object* rig = Object::Create("rig");
  Object* carried = Box("carried", {0, 0, 0});
  carried->SetParent(rig, false);
  EXPECT_FALSE(Physics::Raycast({0, 10, -2}, {0, 0, 1}, 5, hit));
  rig->SetPosition({0, 10, 0});  // the parent moves, the box with it
  ASSERT_TRUE(Physics::Raycast({0, 10, -2}, {0, 0, 1}, 5, hit));
  EXPECT_EQ(hit.object, carried);
  auto* box = carried->GetComponent<BoxCollider>();
  box->SetCenter({0, 0, 3});
  ASSERT_TRUE(Physics::Raycast({0, 10, -2}, {0, 0, 1}, 10, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-5);
  box->SetSize({1, 1, 5});
  ASSERT_TRUE(Physics::Raycast({0, 10, -2}, {0, 0, 1}, 10, hit));
  EXPECT_NEAR(hit.distance, 2.5f, 1e-5);
}

// Random boxes (turned, scaled, offset, nested, huge, disabled, inactive,
// triggers) that keep moving, against random rays (along the axes and not,
// from inside boxes and on their faces, short and far too long for the grid):
// the grid's answers are those of the test of every box, bit for bit.
TEST_F(PhysicsTest, GridAnswersAsTheTestOfEveryBox) {
  Random::InitState(7);
  const auto r = [](float lo, float hi) { return Random::Range(lo, hi); };
  const auto cell = [](int lo, int hi) { return static_cast<float>(Random::Range(lo, hi + 1)); };
  std::vector<Object*> objects;
  Object* platform = Object::Create("platform");
  for (int i = 0; i < 80; ++i) {
    Object* o = Box("b", {cell(-6, 6), cell(-3, 3), cell(-6, 6)});
    if (i % 5 == 1) o->SetLocalEulerAngles({0, 90.0f * Random::Range(0, 4), 0});
    if (i % 7 == 2) o->SetLocalEulerAngles({r(0, 360), r(0, 360), r(0, 360)});
    if (i % 6 == 3) o->SetLocalScale({r(0.2f, 3), r(0.2f, 3), r(0.2f, 3)});
    if (i % 4 == 0) o->SetParent(platform, true);
    auto* c = o->GetComponent<BoxCollider>();
    if (i % 9 == 4) c->SetCenter({r(-1, 1), r(-1, 1), r(-1, 1)});
    if (i % 11 == 5) c->isTrigger = true;
    objects.push_back(o);
  }
  Box("huge floor", {0, -20, 0}, {20000, 1, 20000});
  Physics::SetCrossCheck(true);
  for (int round = 0; round < 200; ++round) {
    Object* o = objects[Random::Range(0, static_cast<int>(objects.size()))];
    switch (Random::Range(0, 6)) {
      case 0:
        o->SetPosition({cell(-6, 6), cell(-3, 3), cell(-6, 6)});
        break;
      case 1:
        o->SetPosition(o->position() + Vec3(r(-1, 1), r(-1, 1), r(-1, 1)));
        break;
      case 2:
        platform->SetPosition({r(-2, 2), r(-2, 2), r(-2, 2)});
        break;
      case 3:
        o->SetActive(!o->activeSelf());
        break;
      case 4: {
        auto* c = o->GetComponent<BoxCollider>();
        c->SetEnabled(!c->enabled());
        break;
      }
      case 5:
        o->SetParent(o->parent() ? nullptr : platform, Random::Range(0, 2) == 0);
        break;
    }
    for (int ray = 0; ray < 20; ++ray) {
      const Vec3 axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
      const Vec3 dir = ray % 2 ? axes[Random::Range(0, 6)]
                               : Vec3(r(-1, 1), r(-1, 1), r(-1, 1)) + Vec3(0.01f, 0, 0);
      Vec3 origin(cell(-7, 7), cell(-4, 4), cell(-7, 7));
      if (ray % 5 == 1) origin = objects[Random::Range(0, 80)]->position();               // inside
      if (ray % 5 == 2) origin = objects[Random::Range(0, 80)]->position() + 0.5f * dir;  // a face
      if (ray % 3 == 0) origin += Vec3(0.5f, 0, 0);  // on the cells' borders
      const float length = ray % 7 == 0 ? 1e9f : r(0.5f, 30);
      RaycastHit hit;
      Physics::Raycast(origin, dir, length, hit, ray % 4 == 0);
      if (ray % 10 == 0) Physics::RaycastAll(origin, dir, length);
    }
  }
  EXPECT_EQ(Physics::crossCheck().queries, 200u * 22u);
  EXPECT_EQ(Physics::crossCheck().mismatches, 0u);
}

}  // namespace
