// A texture: pixels on the CPU (uploaded by the GL backend when `version`
// changes), or a render target that cameras draw into. Pixels may also be
// drawn on first use, so a picture a headless run never shows is never drawn.
#pragma once

#include <cstdint>
#include <functional>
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
  // Pixels of that size made by `draw` when first read.
  Texture(int width, int height, std::function<Bitmap()> draw, bool smooth = true)
      : width_(width), height_(height), smooth_(smooth), draw_(std::move(draw)) {}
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
  const Bitmap& pixels() const {
    Draw();
    return pixels_;
  }
  // For writing; call MarkChanged afterwards.
  Bitmap& editPixels() {
    Draw();
    return pixels_;
  }
  void MarkChanged() { ++version_; }
  uint64_t version() const { return version_; }

 private:
  void Draw() const {
    if (!draw_) return;
    pixels_ = draw_();
    draw_ = nullptr;
  }

  mutable Bitmap pixels_;
  int width_, height_;
  bool smooth_;
  bool renderTarget_ = false;
  uint64_t version_ = 1;
  mutable std::function<Bitmap()> draw_;
};

}  // namespace eng
