// Screen filters of a camera, applied in order after its scene is drawn.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace eng {

struct PostFilter {
  // shader: the named ShaderSource run with `params` (vec4 uniforms) and
  // `textures` (samplers from unit 1; the picture is "uTex" on unit 0).
  enum class Kind { waterColor, tone, shader };
  Kind kind = Kind::waterColor;
  float strength = 1;  // 0: no effect
  // waterColor: uv wobble in pixels, edge darkening, paper grain.
  float wobble = 1.5f, edge = 0.6f, paper = 0.35f;
  // tone: warm highlights against cool shadows, saturation, vignette.
  float warmth = 0.5f, saturation = 1.05f, vignette = 0.3f;
  std::string shader;
  std::vector<std::pair<std::string, Vec4>> params;
  std::vector<std::pair<std::string, std::shared_ptr<Texture>>> textures;
};

class Camera;

// A component on a camera that adds its passes when the camera renders,
// after the camera's PostFilterStack, in component order.
class PostFilterSource : public Component {
 public:
  virtual void AddPasses(const Camera& camera, std::vector<PostFilter>& passes) = 0;
};

class PostFilterStack : public Component {
 public:
  std::vector<PostFilter> filters;
};

}  // namespace eng
