// Ray casts against box colliders: the axis-aligned cases the game's grid rays are.
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"

using namespace eng;

namespace {

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Reset(); }
  void TearDown() override { Engine::Reset(); }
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

}  // namespace
