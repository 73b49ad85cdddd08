// The UI of one frame as textured, coloured triangles in screen pixels
// (origin bottom-left), in drawing order, split where the texture changes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace eng {

struct UiVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

struct UiDrawCommand {
  std::shared_ptr<Texture> texture;  // none: plain white
  uint32_t firstIndex = 0, indexCount = 0;
};

class UiDrawList {
 public:
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UiDrawCommand> commands;

  // Appends a quad (corners counter-clockwise from bottom-left).
  void Quad(const std::shared_ptr<Texture>& texture, const Vec2 p[4], const Vec2 uv[4],
            const Color& color);
  void Clear();
};

}  // namespace eng
