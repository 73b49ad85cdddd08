// Debug frame-rate display: every 0.2 s the current frames per second as a
// number and as the newest of 100 bars (full at 60), with their average.
#pragma once

#include <array>

#include "engine/core/component.h"

namespace eng {
class Image;
class Object;
class Text;
}  // namespace eng

class FPSgraph : public eng::Component {
 public:
  static constexpr int kBars = 100;
  std::array<eng::Image*, kBars> graph{};
  eng::Text* FPStext = nullptr;
  eng::Text* AVtext = nullptr;
  int graphLength = 0;  // bars found under "graphArea"
  eng::Object* average = nullptr;
  int FPS = 0;
  int sumFPS = 0;

  void Start() override;
  // One sample of `frameTime` seconds (the routine takes one every 0.2 s).
  void Sample(float frameTime);

 private:
  eng::Routine CT_Graph();
};
