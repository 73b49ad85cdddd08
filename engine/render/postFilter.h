// Screen filters of a camera, applied in order after its scene is drawn.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace eng {

struct PostFilter {
  enum class Kind { waterColor, tone };
  Kind kind = Kind::waterColor;
  float strength = 1;  // 0: no effect
  // waterColor: uv wobble in pixels, edge darkening, paper grain.
  float wobble = 1.5f, edge = 0.6f, paper = 0.35f;
  // tone: warm highlights against cool shadows, saturation, vignette.
  float warmth = 0.5f, saturation = 1.05f, vignette = 0.3f;
};

class PostFilterStack : public Component {
 public:
  std::vector<PostFilter> filters;
};

}  // namespace eng
