/*
 * Renders the distant scenery from a second camera into a square texture and shows it on a quad at
 * the far end of the main view. Start connects the texture to both ends; Update copies the main
 * camera's rotation and calls Fit. Fit sets the quad and the second camera's field of view
 * together, because both must agree on which part of the square is visible.
 */
#include "ui/puzzle/backGroundCamera.h"

#include <cmath>
#include <cstdint>

#include "engine/core/object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/meshBuilder.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/texture.h"

namespace {
constexpr float kDegrees = 3.14159265f / 180.0f;
}

std::shared_ptr<eng::Mesh> backGroundCamera::BackdropMesh(float aspect, float fieldOfView,
                                                          float distance) {
  // The extra 6 percent keeps the quad's edges outside the view.
  const float h = 2 * distance * std::tan(fieldOfView * 0.5f * kDegrees) * 1.06f;
  const float w = h * aspect;
  // Share of the square texture that is shown, centred on 0.5: aspect 0.5 maps u from 0.25 to 0.75
  // with the full v, aspect 2 the full u with v from 0.25 to 0.75.
  const float u = aspect < 1 ? aspect : 1, v = aspect < 1 ? 1 : 1 / aspect;
  auto mesh = std::make_shared<eng::Mesh>();
  eng::MeshBuilder b(*mesh);
  const eng::Vec3 n(0, 0, -1);
  b.SetColor({0.86f, 0.86f, 0.9f, 1});
  const uint32_t v0 = b.Vertex({-w / 2, -h / 2, 0}, n, {0.5f - u / 2, 0.5f - v / 2});
  const uint32_t v1 = b.Vertex({w / 2, -h / 2, 0}, n, {0.5f + u / 2, 0.5f - v / 2});
  b.SetColor({1, 1, 1, 1});
  const uint32_t v2 = b.Vertex({w / 2, h / 2, 0}, n, {0.5f + u / 2, 0.5f + v / 2});
  const uint32_t v3 = b.Vertex({-w / 2, h / 2, 0}, n, {0.5f - u / 2, 0.5f + v / 2});
  b.Indices(v0, v1, v2, n);
  b.Indices(v0, v2, v3, n);
  b.Finish();
  return mesh;
}

float backGroundCamera::FieldOfView(float aspect, float mainFieldOfView) {
  // The target is square, so one angle must cover the wider direction. With a main view of 60
  // degrees, aspect 0.5 keeps 60, while aspect 2 doubles the half extent from 0.577 to 1.155 and
  // gives about 98.
  const float half = std::tan(mainFieldOfView * 0.5f * kDegrees) * (aspect < 1 ? 1 : aspect);
  return 2 * std::atan(half) / kDegrees;
}

void backGroundCamera::Start() {
  texture_ = eng::Texture::CreateRenderTarget(kTextureSize, kTextureSize);
  if (_backGroundCamera) {
    if (auto* c = _backGroundCamera->GetComponent<eng::Camera>()) c->targetTexture = texture_;
  }
  if (_backGroundRen && !_backGroundRen->materials.empty()) {
    _backGroundRen->materials[0].texture = texture_;
  }
  Fit();
}

void backGroundCamera::Fit() {
  auto* main = _puzzleCamera ? _puzzleCamera->GetComponent<eng::Camera>() : nullptr;
  if (!main) return;
  const float aspect =
      static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height());
  // Update comes here too, so the mesh is rebuilt only after a change. The stored values start at
  // 0, which lets the first call through.
  if (aspect == fittedAspect_ && main->fieldOfView == fittedFieldOfView_) return;
  fittedAspect_ = aspect;
  fittedFieldOfView_ = main->fieldOfView;
  if (_backGroundRen) {
    auto* filter = _backGroundRen->GetComponent<eng::MeshFilter>();
    const float distance = _backGroundRen->object()->localPosition().z;
    if (filter) filter->SetSharedMesh(BackdropMesh(aspect, main->fieldOfView, distance));
  }
  if (_backGroundCamera) {
    if (auto* c = _backGroundCamera->GetComponent<eng::Camera>()) {
      c->fieldOfView = FieldOfView(aspect, main->fieldOfView);
    }
  }
}

void backGroundCamera::Update() {
  // The whole turn, not only the forward direction: LookAt has no answer
  // when the view looks straight down, and a roll of the lens shows in both.
  if (!_puzzleCamera) return;
  object()->SetRotation(_puzzleCamera->rotation());
  Fit();
  // Around the backdrop's own pieces the sky is the world's colour.
  auto* main = _puzzleCamera->GetComponent<eng::Camera>();
  auto* own = _backGroundCamera ? _backGroundCamera->GetComponent<eng::Camera>() : nullptr;
  if (main && own) own->clearColor = main->clearColor;
}
