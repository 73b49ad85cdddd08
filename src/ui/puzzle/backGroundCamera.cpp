#include "ui/puzzle/backGroundCamera.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/texture.h"

void backGroundCamera::Start() {
  texture_ = eng::Texture::CreateRenderTarget(kTextureSize, kTextureSize);
  if (_backGroundCamera) {
    if (auto* c = _backGroundCamera->GetComponent<eng::Camera>()) c->targetTexture = texture_;
  }
  if (_backGroundRen && !_backGroundRen->materials.empty()) {
    _backGroundRen->materials[0].texture = texture_;
  }
}

void backGroundCamera::Update() {
  // The whole turn, not only the forward direction: LookAt has no answer
  // when the view looks straight down, and a roll of the lens shows in both.
  if (!_puzzleCamera) return;
  object()->SetRotation(_puzzleCamera->rotation());
  // Around the backdrop's own pieces the sky is the world's colour.
  auto* main = _puzzleCamera->GetComponent<eng::Camera>();
  auto* own = _backGroundCamera ? _backGroundCamera->GetComponent<eng::Camera>() : nullptr;
  if (main && own) own->clearColor = main->clearColor;
}
