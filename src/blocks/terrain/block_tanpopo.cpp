/*
 * Places the flower model at random and collects its animators at start, plays their opening when
 * a character arrives, and turns the billboard towards the camera on every update.
 */
#include "blocks/terrain/block_tanpopo.h"

#include "blocks/terrain/decoPieces.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/random.h"

void block_tanpopo::Start() {
  BaseStart();
  if (eng::Object* model = object()->FindChild("model")) {
    // Up to 0.15 either way; the fixed height of 0.5 replaces the template's own.
    const float x = (eng::Random::value() - 0.5f) * 0.3f;
    const float z = (eng::Random::value() - 0.5f) * 0.3f;
    model->SetLocalPosition({x, 0.5f, z});
    decoPieces::TurnAboutWorldUp(model, eng::Random::value() * 360);
    aniCon = decoPieces::ChildAnimators(model);
  }
  mainCamera = eng::Scene::Find("puzzleCamera");
}

void block_tanpopo::Update() {
  if (!billBoardObject) return;
  // The camera may be gone or not exist yet, so the search is repeated until a live one is found.
  if (!mainCamera || !eng::IsAlive(mainCamera)) mainCamera = eng::Scene::Find("puzzleCamera");
  if (mainCamera) billBoardObject->LookAt(mainCamera->position());
}

void block_tanpopo::Base_OnChara_Start() {
  for (eng::Animator* animator : aniCon) animator->Play("open");
}
