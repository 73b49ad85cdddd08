// The camera's warm/cool tone, lit from the scene's directional light: the
// light's direction in the camera's axes goes to the shader with the colours.
#pragma once

#include <string>
#include <vector>

#include "engine/render/postFilter.h"

namespace eng {
class Object;
}

class ToneFilter : public eng::PostFilterSource {
 public:
  static constexpr const char* PROP_COLOR_WARM = "_ColorWarm";
  static constexpr const char* PROP_COLOR_COOL = "_ColorCool";
  static constexpr const char* PROP_TONE_POWER = "_TonePower";
  static constexpr const char* PROP_LIGHT_DIR = "_LightDir";

  std::string filter = "fxLightTone";
  eng::Color warm{0.62f, 0.52f, 0.42f};
  eng::Color cool{0.44f, 0.48f, 0.58f};
  float tonePower = 1;
  eng::Object* dirLight = nullptr;  // none: light along the world forward

  // (-d.x, -d.y, d.z, 0), d the light's forward in the camera's own axes.
  static eng::Vec4 LightDirFor(const eng::Object& camera, const eng::Object* light);
  void AddPasses(const eng::Camera& camera, std::vector<eng::PostFilter>& passes) override;
  void OnCloned(const eng::CloneMap& map) override { map.Remap(dirLight); }
};
