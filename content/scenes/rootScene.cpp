// "rootScene": the first scene of the program. Its rootSceneManager loads the
// title at once; the camera clears to the colour of the title's opening
// cover, so the start shows no flash.
#include "core/rootSceneManager.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"

namespace {

void BuildRootScene() {
  eng::Object* camera = eng::Object::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<eng::Camera>()->clearColor = eng::Color(0.99f, 0.88f, 0.62f);
  eng::Object::Create("rootSceneManager")->AddComponent<rootSceneManager>();
}

struct Registrar {
  Registrar() { eng::Engine::RegisterScene("rootScene", BuildRootScene); }
} reg;

}  // namespace
