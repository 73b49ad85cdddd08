// Small low-poly props for the free faces of terrain blocks. Each mesh sits on
// the XZ plane with +Y pointing out of the face, off the centre, so turning it
// about Y scatters it over the face.
#pragma once

#include <memory>

#include "content/templates/block/terrain/terrainPalette.h"
#include "engine/render/mesh.h"

class terrainDecorations {
 public:
  static std::shared_ptr<eng::Mesh> Make(terrainPalette::deco kind, const terrainPalette& palette);
};
