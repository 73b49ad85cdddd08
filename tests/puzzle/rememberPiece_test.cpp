// The decorative piece swarm: placement on the sphere, the pull home, the turn.
#include "puzzle/rememberPiece.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/random.h"
#include "engine/resources/resources.h"
#include "puzzle/rememberPieceSet.h"

namespace {

// Makes the asset name used below resolve to a bare object whose one added component is
// rememberPiece, so the set can build its swarm without real art.
eng::TemplateRegistrar reg("test/rememberPiece", [](eng::Object* parent) {
  eng::Object* o = eng::Object::Create("piece", parent);
  o->AddComponent<rememberPiece>();
  return o;
});

TEST(RememberPieceTest, PiecesStartOnTheSphereAndArePulledHome) {
  eng::Engine::Reset();
  // The fixed seed makes the random placement repeat on every run.
  eng::Random::InitState(3);
  eng::Object* set = eng::Object::Create("set");
  auto* s = set->AddComponent<rememberPieceSet>();
  s->pieceLength = 6;
  s->pieceAsset = "test/rememberPiece";
  // A single fixed step is enough for the set to create its six pieces at radius 30, before the
  // pull has moved them noticeably.
  eng::Engine::StepFixed();
  ASSERT_EQ(set->childCount(), 6);
  for (eng::Object* p : set->children()) EXPECT_NEAR(glm::length(p->position()), 30.0f, 1e-3);
  const eng::Quat before = set->rotation();
  eng::Engine::RunFrames(60);  // one second
  // A quaternion and its negative are the same rotation, hence the absolute value: a dot product
  // of 1 means the set turned 90 degrees about the up axis.
  EXPECT_NEAR(
      std::abs(glm::dot(set->rotation(), glm::angleAxis(glm::radians(90.0f), eng::kUp) * before)),
      1.0f, 1e-3);
  for (eng::Object* p : set->children()) {
    const float scale = p->localScale().x;
    EXPECT_GE(scale, 0.5f);
    EXPECT_LE(scale, 1.0f);
    EXPECT_LT(glm::length(p->position()), 30.0f);  // the pull toward the origin wins
    EXPECT_NE(p->GetComponent<eng::Rigidbody>(), nullptr);
  }
  eng::Engine::Reset();
}

}  // namespace
