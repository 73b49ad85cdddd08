// The background camera: renders the far backdrop into a texture shown behind
// the stage, and turns as the puzzle camera turns.
#pragma once

#include <memory>

#include "engine/core/component.h"

namespace eng {
class MeshRenderer;
class Texture;
}  // namespace eng

class backGroundCamera : public eng::Component {
 public:
  static constexpr int kTextureSize = 1024;

  eng::Object* _puzzleCamera = nullptr;
  eng::Object* _backGroundCamera = nullptr;
  eng::MeshRenderer* _backGroundRen = nullptr;

  void Start() override;
  void Update() override;

  const std::shared_ptr<eng::Texture>& texture() const { return texture_; }

 private:
  std::shared_ptr<eng::Texture> texture_;
};
