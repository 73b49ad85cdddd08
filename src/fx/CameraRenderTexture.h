// Copies the camera's picture to its target through the material `Mat` (a
// screen-filter shader by name).
#pragma once

#include <string>
#include <vector>

#include "engine/render/postFilter.h"

class CameraRenderTexture : public eng::PostFilterSource {
 public:
  std::string Mat = "copy";

  void AddPasses(const eng::Camera& camera, std::vector<eng::PostFilter>& passes) override;
};
