/*
 * Collects quads into shared vertex and index arrays, opening a new command when the texture
 * differs from the previous quad's.
 */
#include "engine/ui/uiDrawList.h"

namespace eng {

void UiDrawList::Quad(const std::shared_ptr<Texture>& texture, const Vec2 p[4], const Vec2 uv[4],
                      const Color& color) {
  if (commands.empty() || commands.back().texture != texture) {
    commands.push_back({texture, static_cast<uint32_t>(indices.size()), 0});
  }
  const auto base = static_cast<uint32_t>(vertices.size());
  for (int i = 0; i < 4; ++i) vertices.push_back({p[i], uv[i], color});
  // Two triangles share the diagonal; the second quad, with base 4, gives 4 5 6 and 4 6 7.
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  commands.back().indexCount += 6;
}

void UiDrawList::Clear() {
  vertices.clear();
  indices.clear();
  commands.clear();
}

}  // namespace eng
