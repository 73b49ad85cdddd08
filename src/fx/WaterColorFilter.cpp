/*
 * Turns the settings into a list of shader passes, pushed in the order they are to run. Each entry
 * of paperDataset adds a pass of its own, so an empty one leaves just wobble and edge.
 */
#include "fx/WaterColorFilter.h"

namespace {

eng::PostFilter Pass(const std::string& filter, int pass) {
  eng::PostFilter f;
  f.kind = eng::PostFilter::Kind::shader;
  f.shader = WaterColorFilter::PassShader(filter, pass);
  return f;
}

// Parameters have four components; a single number travels in x.
eng::Vec4 Scalar(float v) {
  return {v, 0, 0, 0};
}

}  // namespace

std::string WaterColorFilter::PassShader(const std::string& filter, int pass) {
  // Indexed by the PASS_ constants, so `pass` must be 0 to 2: "fxWaterColor" with 1 gives
  // "fxWaterColorEdge".
  static const char* const kNames[] = {"Wobble", "Edge", "Paper"};
  return filter + kNames[pass];
}

void WaterColorFilter::AddPasses(const eng::Camera&, std::vector<eng::PostFilter>& passes) {
  eng::PostFilter wobble = Pass(filter, PASS_WOBB);
  wobble.params = {{PROP_WOBB_SCALE, Scalar(wobbScale)}, {PROP_WOBB_POWER, Scalar(wobbPower)}};
  if (wobbTex) wobble.textures = {{PROP_WOBB_TEX, wobbTex}};
  passes.push_back(std::move(wobble));
  eng::PostFilter edge = Pass(filter, PASS_EDGE);
  edge.params = {{PROP_EDGE_SIZE, Scalar(edgeSize)}, {PROP_EDGE_POWER, Scalar(edgePower)}};
  passes.push_back(std::move(edge));
  for (const PaperData& paper : paperDataset) {
    eng::PostFilter p = Pass(filter, PASS_PAPER);
    p.params = {{PROP_PAPER_SCALE, Scalar(paper.paperScale)},
                {PROP_PAPER_POWER, Scalar(paper.paperPower)}};
    if (paper.paperTex) p.textures = {{PROP_PAPER_TEX, paper.paperTex}};
    passes.push_back(std::move(p));
  }
}
