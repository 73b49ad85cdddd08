// The camera's water-colour look: a wobble pass, an edge-darkening pass and
// one paper pass per paper, run in that order when the camera renders (the
// renderer ping-pongs two buffers and only the last pass writes the screen).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/postFilter.h"

class WaterColorFilter : public eng::PostFilterSource {
 public:
  struct PaperData {
    std::shared_ptr<eng::Texture> paperTex;
    float paperScale = 1;
    float paperPower = 1;
  };
  static constexpr const char* PROP_WOBB_TEX = "_WobbTex";
  static constexpr const char* PROP_WOBB_SCALE = "_WobbScale";
  static constexpr const char* PROP_WOBB_POWER = "_WobbPower";
  static constexpr const char* PROP_EDGE_SIZE = "_EdgeSize";
  static constexpr const char* PROP_EDGE_POWER = "_EdgePower";
  static constexpr const char* PROP_PAPER_TEX = "_PaperTex";
  static constexpr const char* PROP_PAPER_SCALE = "_PaperScale";
  static constexpr const char* PROP_PAPER_POWER = "_PaperPower";
  static constexpr int PASS_WOBB = 0, PASS_EDGE = 1, PASS_PAPER = 2;
  // The shader of a pass: `filter` with the pass's name after it.
  static std::string PassShader(const std::string& filter, int pass);

  std::string filter = "fxWaterColor";
  std::shared_ptr<eng::Texture> wobbTex;
  float wobbScale = 1;
  float wobbPower = 0.01f;
  float edgeSize = 1;
  float edgePower = 3;
  std::vector<PaperData> paperDataset;

  void AddPasses(const eng::Camera& camera, std::vector<eng::PostFilter>& passes) override;
};
