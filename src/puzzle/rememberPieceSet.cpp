/*
 * Scatters pieces over a sphere around the origin, parents them to this object and then turns the
 * object, which carries them round.
 */
#include "puzzle/rememberPieceSet.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/resources/resources.h"

void rememberPieceSet::Start() {
  for (int i = 0; i < pieceLength; ++i) {
    eng::Object* piece = eng::Resources::Instantiate(pieceAsset, nullptr);
    if (!piece) return;
    piece->SetPosition({0, 0, 0});
    piece->SetRotation(
        eng::EulerToQuat({eng::Random::Range(-360.0f, 360.0f), eng::Random::Range(-360.0f, 360.0f),
                          eng::Random::Range(-360.0f, 360.0f)}));
    // The random rotation turns the piece's up axis, so 30 units along it lands on the sphere.
    piece->SetPosition(piece->up() * 30.0f);
    piece->SetParent(object(), true);
  }
}

void rememberPieceSet::Update() {
  // Multiplying on the left turns about the world's up axis, at 90 degrees a second: a full turn
  // takes four seconds.
  object()->SetRotation(glm::angleAxis(glm::radians(90.0f * eng::Time::deltaTime()), eng::kUp) *
                        object()->rotation());
}
