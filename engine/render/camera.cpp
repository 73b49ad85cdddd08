/*
 * Picks the camera to use and converts between world space and the pixels of its target, a texture
 * or the screen. Both conversions build on ViewMatrix and ProjectionMatrix, and the projection
 * takes its aspect from pixelSize, so a change of target size carries through all of them.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/screen.h"

namespace eng {

// The result can be null, so callers must check it.
Camera* Camera::main() {
  for (Object* o : Engine::scene().FindObjectsWithTag("MainCamera")) {
    if (Camera* c = o->GetComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
  }
  Camera* first = Engine::scene().FindComponent<Camera>();
  return first && first->enabled() ? first : nullptr;
}

Vec2 Camera::pixelSize() const {
  if (targetTexture) return {targetTexture->width(), targetTexture->height()};
  return {Screen::width(), Screen::height()};
}

float Camera::aspect() const {
  const Vec2 s = pixelSize();
  return s.y > 0 ? s.x / s.y : 1.0f;
}

// Built from position and rotation alone, leaving out the object's scale. A point 5 units ahead
// has z = 5 after the inverse and -5 after the flip.
Mat4 Camera::ViewMatrix() const {
  // The engine looks along +Z; GL cameras look along -Z, hence the flip.
  const Mat4 world =
      glm::translate(Mat4(1), object()->position()) * glm::mat4_cast(object()->rotation());
  return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(world);
}

Mat4 Camera::ProjectionMatrix() const {
  if (orthographic) {
    const float h = orthographicSize, w = h * aspect();
    return glm::ortho(-w, w, -h, h, nearClip, farClip);
  }
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearClip, farClip);
}

// In an 800 pixel wide view, a centred point has clip.x = 0 and lands at x = 400. The returned z
// is positive ahead of the camera; in perspective, a point behind it has negative w, which mirrors
// x and y, so check z first.
Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  const Vec4 view = ViewMatrix() * Vec4(world, 1);
  const Vec4 clip = ProjectionMatrix() * view;
  const Vec2 size = pixelSize();
  const float w = clip.w != 0 ? clip.w : 1e-6f;
  return {(clip.x / w * 0.5f + 0.5f) * size.x, (clip.y / w * 0.5f + 0.5f) * size.y, -view.z};
}

// Unprojects the pixel at both ends of the depth range. The ray starts on the near plane, not at
// the camera's position.
Ray Camera::ScreenPointToRay(const Vec2& screen) const {
  const Vec2 size = pixelSize();
  const Vec2 ndc(screen.x / size.x * 2 - 1, screen.y / size.y * 2 - 1);
  const Mat4 inv = glm::inverse(ProjectionMatrix() * ViewMatrix());
  Vec4 nearP = inv * Vec4(ndc, -1, 1), farP = inv * Vec4(ndc, 1, 1);
  nearP /= nearP.w;
  farP /= farP.w;
  return {Vec3(nearP), glm::normalize(Vec3(farP - nearP))};
}

}  // namespace eng
