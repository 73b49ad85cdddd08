/*
 * Gives each render test an empty engine and a screen of the GL session's size, then turns the
 * objects a test adds into a bitmap. The engine is reset both before and after a test, so no
 * objects pass from one test to the next. Tests add a camera, light, meshes or canvas first and
 * call Draw last.
 */
#include "renderFixture.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rectTransform.h"
#include "glSession.h"

namespace kolu_test {

void RenderFixture::SetUp() {
  std::string why;
  // GTEST_SKIP returns from SetUp, so without GL the engine is left alone and the test body does
  // not run.
  if (!GlSession::Ensure(&why)) GTEST_SKIP() << "render tests skipped: " << why;
  eng::Engine::Reset();
  eng::Screen::SetSize(GlSession::kWidth, GlSession::kHeight);
}

void RenderFixture::TearDown() {
  eng::Engine::Reset();
}

eng::Bitmap RenderFixture::Draw(int frames) {
  // Stepping comes before rendering, so the picture shows the state after the last step; 0 frames
  // draws the scene unstepped.
  for (int i = 0; i < frames; ++i) eng::Engine::StepFixed();
  eng::Renderer::RenderFrame();
  return eng::Renderer::ReadScreen();
}

eng::Object* RenderFixture::AddCamera(eng::Vec3 position, eng::Vec3 target, float fov) {
  eng::Object* o = eng::Object::Create("Main Camera");
  o->SetTag("MainCamera");
  o->SetPosition(position);
  o->LookAt(target);
  auto* cam = o->AddComponent<eng::Camera>();
  cam->fieldOfView = fov;
  cam->clearColor = eng::Color(0.7f, 0.82f, 0.9f);
  return o;
}

eng::Object* RenderFixture::AddLight() {
  eng::Object* o = eng::Object::Create("Directional Light");
  o->SetEulerAngles({50, -30, 0});
  o->AddComponent<eng::Light>();
  return o;
}

eng::Object* RenderFixture::AddMesh(const std::string& name, std::shared_ptr<eng::Mesh> mesh,
                                    eng::Color color, eng::Vec3 position, eng::Object* parent) {
  eng::Object* o = eng::Object::Create(name, parent);
  // The position is relative to the parent when one is given.
  o->SetLocalPosition(position);
  o->AddComponent<eng::MeshFilter>(std::move(mesh));
  o->AddComponent<eng::MeshRenderer>()->SetColor(0, color);
  return o;
}

eng::Object* RenderFixture::AddCanvas() {
  eng::Object* o = eng::Object::Create("Canvas");
  o->AddComponent<eng::Canvas>();
  eng::RectTransform::Of(o);
  return o;
}

}  // namespace kolu_test
