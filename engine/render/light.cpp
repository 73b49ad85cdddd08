/*
 * Looks up the scene's light afresh per call; its direction is its object's forward vector.
 */
#include "engine/render/light.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace eng {

Light* Light::main() {
  Light* l = Engine::scene().FindComponent<Light>();
  return l && l->enabled() ? l : nullptr;
}

Vec3 Light::direction() const {
  return object()->forward();
}

}  // namespace eng
