// Size of the screen (window or headless canvas) in pixels.
#pragma once

namespace eng {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  // Set by the window backend on resize; headless runs keep the portrait default.
  static void SetSize(int w, int h) {
    width_ = w;
    height_ = h;
  }

 private:
  static inline int width_ = 540, height_ = 960;
};

}  // namespace eng
