// Tiling value-noise textures made in code: the water-colour filter's wobble
// map (two independent channels) and its paper grains.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/texture.h"

class fxNoiseTexture {
 public:
  // `size` pixels square, `cells` noise cells across at the coarsest octave,
  // `octaves` finer layers of half the weight each; red and green differ.
  static std::shared_ptr<eng::Texture> Make(int size, int cells, int octaves, uint32_t seed);
};
