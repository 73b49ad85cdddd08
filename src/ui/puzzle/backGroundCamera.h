// The background camera: renders the far backdrop into a texture shown behind
// the stage, and turns as the puzzle camera turns. The backdrop (a picture at
// the far end of the view) keeps the screen's shape when the screen changes.
#pragma once

#include <memory>

#include "engine/core/component.h"

namespace eng {
class MeshRenderer;
class Texture;
struct Mesh;
}  // namespace eng

class backGroundCamera : public eng::Component {
 public:
  static constexpr int kTextureSize = 1024;

  eng::Object* _puzzleCamera = nullptr;
  eng::Object* _backGroundCamera = nullptr;
  eng::MeshRenderer* _backGroundRen = nullptr;

  backGroundCamera() { SetLooksOnly(); }
  void Start() override;
  void Update() override;

  const std::shared_ptr<eng::Texture>& texture() const { return texture_; }
  // A screen-filling picture `distance` in front of a camera of that vertical
  // field of view and aspect, lighter at the top, showing the middle band of
  // the square texture at the screen's shape.
  static std::shared_ptr<eng::Mesh> BackdropMesh(float aspect, float fieldOfView, float distance);
  // The background camera's view: as tall as the main view on portrait
  // screens, as wide on landscape ones.
  static float FieldOfView(float aspect, float mainFieldOfView);

 private:
  // Fits the backdrop and the background view to the main camera's screen.
  void Fit();
  std::shared_ptr<eng::Texture> texture_;
  float fittedAspect_ = 0, fittedFieldOfView_ = 0;
};
