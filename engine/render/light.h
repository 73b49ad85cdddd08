// The scene's directional light (the object's forward is the direction the
// light travels) and the hemispheric ambient around it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class Light : public Component {
 public:
  Color color{1.0f, 0.96f, 0.88f, 1};
  float intensity = 0.55f;
  Color skyColor{0.70f, 0.72f, 0.82f, 1};     // ambient from above
  Color groundColor{0.52f, 0.47f, 0.52f, 1};  // ambient from below
  // Width of the soft step between lit and shaded sides (0: hard toon edge).
  float toonSoftness = 0.25f;

  // The first active light of the scene, or none.
  static Light* main();
  Vec3 direction() const;
};

}  // namespace eng
