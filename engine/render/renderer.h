// Drawing of the current scene and its UI through the backend in use. With
// no backend (headless) nothing is drawn and screenshots fail clearly.
#pragma once

#include <memory>
#include <string>

#include "engine/render/renderBackend.h"

namespace eng {

class Renderer {
 public:
  static void Use(std::unique_ptr<RenderBackend> backend);
  static bool active();
  // Gathers the scene's cameras and canvases and draws them (the render hook).
  static void RenderFrame();
  // The screen as drawn by the last frame, as a PNG.
  static bool SaveScreenshot(const std::string& path, std::string* error = nullptr);
  static Bitmap ReadScreen();
  static Bitmap ReadTexture(const Texture& texture);
  static RenderStats stats();
};

}  // namespace eng
