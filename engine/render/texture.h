// A texture: pixels on the CPU (uploaded by the GL backend when `version`
// changes), or a render target that cameras draw into.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/bitmap.h"

namespace eng {

class Texture {
 public:
  explicit Texture(Bitmap pixels, bool smooth = true)
      : pixels_(std::move(pixels)),
        width_(pixels_.width()),
        height_(pixels_.height()),
        smooth_(smooth) {}
  // A render target of the given size (a "render texture").
  static std::shared_ptr<Texture> CreateRenderTarget(int width, int height) {
    auto t = std::make_shared<Texture>(Bitmap(), true);
    t->width_ = width;
    t->height_ = height;
    t->renderTarget_ = true;
    return t;
  }

  int width() const { return width_; }
  int height() const { return height_; }
  bool smooth() const { return smooth_; }
  // Wraps around instead of clamping at the edges (tiled and scrolled textures).
  bool repeat = false;
  bool isRenderTarget() const { return renderTarget_; }
  const Bitmap& pixels() const { return pixels_; }
  // For writing; call MarkChanged afterwards.
  Bitmap& editPixels() { return pixels_; }
  void MarkChanged() { ++version_; }
  uint64_t version() const { return version_; }

 private:
  Bitmap pixels_;
  int width_, height_;
  bool smooth_;
  bool renderTarget_ = false;
  uint64_t version_ = 1;
};

}  // namespace eng
