// How one material slot of a mesh is drawn.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace eng {

struct Material {
  // softDisc: unlit with a round soft edge from the uvs (blob shadows, particles).
  enum class Shading { toon, unlit, softDisc };
  enum class Blend { opaque, alpha, additive };

  Color color{1, 1, 1, 1};
  std::shared_ptr<Texture> texture;  // none: white
  Vec2 textureOffset{0, 0};          // added to the mesh's uvs
  Shading shading = Shading::toon;
  Blend blend = Blend::opaque;

  static Material Transparent(Color c) {
    Material m;
    m.color = c;
    m.blend = Blend::alpha;
    return m;
  }
  bool SameBatch(const Material& o) const {
    return texture == o.texture && shading == o.shading && blend == o.blend &&
           textureOffset == o.textureOffset;
  }
};

}  // namespace eng
