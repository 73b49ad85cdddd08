/*
 * Paints value noise: a hash gives each lattice point a fixed value, Noise blends the four points
 * round a position, Octaves sums finer layers and Paint stores the result as bytes. Make captures
 * its arguments by value, so the painting can run long after the call.
 */
#include "fx/fxNoiseTexture.h"

#include <algorithm>
#include <cmath>

namespace {

float Lattice(int x, int y, uint32_t seed) {
  // Unsigned arithmetic wraps, so overflow is well defined and the same point and seed give the
  // same value, from 0 to 1.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Periodic over `cells`, so the texture tiles without a seam.
float Noise(float u, float v, int cells, uint32_t seed) {
  const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  // Smoothstep weights are flat at both ends, so neighbouring cells meet without a crease; 0.25
  // becomes 0.15625.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  // The second modulo handles negative indices: with 4 cells, -1 becomes 3 and 4 becomes 0.
  auto at = [&](int i, int j) {
    return Lattice((i % cells + cells) % cells, (j % cells + cells) % cells, seed);
  };
  const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

float Octaves(float u, float v, int cells, int octaves, uint32_t seed) {
  float sum = 0, weight = 1, total = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += Noise(u, v, cells << o, seed + static_cast<uint32_t>(o) * 31u) * weight;
    total += weight;
    weight *= 0.5f;
  }
  // Brings the sum back to 0 to 1: three octaves weigh 1 + 0.5 + 0.25 = 1.75. At least one octave
  // is needed, or this divides zero by zero.
  return sum / total;
}

eng::Bitmap Paint(int size, int cells, int octaves, uint32_t seed) {
  eng::Bitmap bitmap(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = static_cast<float>(x) / static_cast<float>(size);
      const float v = static_cast<float>(y) / static_cast<float>(size);
      uint8_t* p = bitmap.at(x, y);
      p[0] =
          static_cast<uint8_t>(std::clamp(Octaves(u, v, cells, octaves, seed), 0.0f, 1.0f) * 255);
      p[1] = static_cast<uint8_t>(
          std::clamp(Octaves(u, v, cells, octaves, seed + 101u), 0.0f, 1.0f) * 255);
      p[2] = p[0];
      p[3] = 255;
    }
  }
  return bitmap;
}

}  // namespace

std::shared_ptr<eng::Texture> fxNoiseTexture::Make(int size, int cells, int octaves,
                                                   uint32_t seed) {
  // Painted when first drawn: a headless run never pays for it.
  auto texture =
      std::make_shared<eng::Texture>(size, size, [=] { return Paint(size, cells, octaves, seed); });
  texture->repeat = true;
  return texture;
}
