// Colour checks on the pictures the GL tests draw.
#pragma once

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <set>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

// Share of pixels in `box` (x0, y0, x1, y1; all zero: the whole picture) whose
// chromaticity is that of `c` (brightness aside); dark pixels never count.
inline float ShareOf(const eng::Bitmap& image, eng::Color c, float tolerance = 0.03f,
                     glm::ivec4 box = {0, 0, 0, 0}) {
  if (box == glm::ivec4(0)) box = {0, 0, image.width(), image.height()};
  box = glm::clamp(box, glm::ivec4(0),
                   glm::ivec4(image.width(), image.height(), image.width(), image.height()));
  const float sum = c.r + c.g + c.b;
  int hits = 0, all = 0;
  for (int y = box.y; y < box.w; ++y) {
    for (int x = box.x; x < box.z; ++x) {
      ++all;
      const uint8_t* p = image.at(x, y);
      const float s = static_cast<float>(p[0] + p[1] + p[2]);
      if (s < 60) continue;
      if (std::abs(p[0] / s - c.r / sum) < tolerance && std::abs(p[1] / s - c.g / sum) < tolerance)
        ++hits;
    }
  }
  return all ? static_cast<float>(hits) / static_cast<float>(all) : 0;
}

// Distinct colours (5 bits a channel) over every third pixel: a flat picture has few.
inline size_t DistinctColours(const eng::Bitmap& image) {
  std::set<uint32_t> colours;
  for (int y = 0; y < image.height(); y += 3) {
    for (int x = 0; x < image.width(); x += 3) {
      const uint8_t* p = image.at(x, y);
      colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
    }
  }
  return colours.size();
}
