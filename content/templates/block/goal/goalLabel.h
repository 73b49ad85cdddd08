// A word on a rounded plate, baked once into its own texture from the UI
// font, shown as an unlit quad in the world (the goal piece's "GOAL" sign).
#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

class goalLabel {
 public:
  // White text on a plate of `plate`; an empty plate when no font is there.
  static std::shared_ptr<eng::Texture> Bake(const std::string& text, eng::Color plate,
                                            eng::Color ink);
};
