// An RGBA8 picture in memory, rows bottom to top (GL order): screenshots,
// textures, reference images of the render tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = Color(0, 0, 0, 0));

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  uint8_t* data() { return pixels_.data(); }
  const uint8_t* data() const { return pixels_.data(); }
  uint8_t* at(int x, int y) { return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]; }
  const uint8_t* at(int x, int y) const {
    return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  }

  // PNG files are stored top row first; false (with the reason) on failure.
  bool WritePng(const std::string& path, std::string* error = nullptr) const;
  static bool ReadPng(const std::string& path, Bitmap& out, std::string* error = nullptr);

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace eng
