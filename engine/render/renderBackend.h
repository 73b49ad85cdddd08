// What a drawing backend implements (the GL renderer; none headless).
#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/drawList.h"
#include "engine/ui/uiDrawList.h"

namespace eng {

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Draws the scene passes, then the UI over the screen of `screen` pixels.
  virtual void DrawFrame(const DrawList& frame, const UiDrawList& ui, Vec2 screen) = 0;
  // The screen as last drawn (before the buffers are swapped).
  virtual Bitmap ReadScreen() = 0;
  // A render target's pixels (empty for other textures).
  virtual Bitmap ReadTexture(const Texture& texture) = 0;
  virtual RenderStats stats() const = 0;
};

}  // namespace eng
