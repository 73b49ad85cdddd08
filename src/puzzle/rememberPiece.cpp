/*
 * Throws a piece off with a random size and two random pushes, then pulls it toward the world
 * origin every frame through its rigidbody.
 */
#include "puzzle/rememberPiece.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/random.h"

namespace {
eng::Vec3 RandomHalf() {
  return {eng::Random::Range(-0.5f, 0.5f), eng::Random::Range(-0.5f, 0.5f),
          eng::Random::Range(-0.5f, 0.5f)};
}
}  // namespace

void rememberPiece::Start() {
  rigidbody = GetComponent<eng::Rigidbody>();
  if (!rigidbody) rigidbody = object()->AddComponent<eng::Rigidbody>();
  object()->SetLocalScale(eng::Vec3(eng::Random::Range(0.5f, 1.0f)));
  rigidbody->AddForce(1000.0f * RandomHalf());
  rigidbody->AddRelativeForce(40.0f * RandomHalf());
}

void rememberPiece::Update() {
  const eng::Vec3 p = object()->position();
  // At the origin there is no direction to pull in, and normalizing a zero vector would divide by
  // zero.
  if (glm::length(p) < 1e-6f) return;
  // Normalizing makes the pull equally strong at every distance.
  rigidbody->AddForce(3000.0f * eng::Time::deltaTime() * glm::normalize(-p));
}
