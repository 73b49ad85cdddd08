// A perspective (or orthographic) camera; the renderer draws every active
// camera in `depth` order, into its target texture or onto the screen.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace eng {

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};
};

class Camera : public Component {
 public:
  enum class Clear { color, depthOnly, nothing };

  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height in world units
  Color clearColor{0.55f, 0.75f, 0.9f, 1};
  Clear clearFlags = Clear::color;
  float depth = 0;
  std::shared_ptr<Texture> targetTexture;  // none: the screen
  // Exponential fog toward the clear colour; 0 is off.
  float fogDensity = 0;

  // The active camera tagged "MainCamera", else the first active camera.
  static Camera* main();

  float aspect() const;
  Vec2 pixelSize() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  // Screen pixels (origin bottom-left) and depth in world units from the camera.
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Ray ScreenPointToRay(const Vec2& screen) const;
};

}  // namespace eng
