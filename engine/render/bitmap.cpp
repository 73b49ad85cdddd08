/*
 * Fills a picture with one colour and moves RGBA pixels between memory and PNG files through stb.
 * Memory holds the bottom row first and PNG the top row first, so both WritePng and ReadPng
 * reverse the rows; changing one without the other would turn pictures upside down on a round
 * trip.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cstring>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace eng {

namespace {
// Clamping keeps the cast in range and the added 0.5 rounds: 0.5 gives 127.5 + 0.5 = 128, and 1
// gives 255.
uint8_t ToByte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4) {
  const uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], px, 4);
}

bool Bitmap::WritePng(const std::string& path, std::string* error) const {
  if (empty()) {
    if (error) *error = "nothing to write: the picture is empty";
    return false;
  }
  const int stride = width_ * 4;
  // Bottom-up rows: start at the last row and walk back.
  const uint8_t* last = pixels_.data() + static_cast<size_t>(height_ - 1) * stride;
  // The negative stride walks upward: for 2x3 pixels, rows are read at offsets 16, 8 and 0.
  if (!stbi_write_png(path.c_str(), width_, height_, 4, last, -stride)) {
    if (error) *error = "cannot write PNG file " + path;
    return false;
  }
  return true;
}

bool Bitmap::ReadPng(const std::string& path, Bitmap& out, std::string* error) {
  int w = 0, h = 0, n = 0;
  // This flag is global to stb_image, so it stays set for later loads too.
  stbi_set_flip_vertically_on_load(1);
  uint8_t* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!data) {
    if (error) *error = "cannot read PNG file " + path + ": " + stbi_failure_reason();
    return false;
  }
  // Replaced only after a successful load, so a failure leaves the caller's picture untouched.
  out = Bitmap(w, h);
  std::memcpy(out.data(), data, static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  return true;
}

}  // namespace eng
