// Draws the MeshFilter's mesh on the same object, one material per slot.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace eng {

class MeshRenderer : public Component {
 public:
  MeshRenderer() : materials(1) {}
  explicit MeshRenderer(std::vector<Material> m) : materials(std::move(m)) {}

  // Slot i draws submesh i; a mesh with more submeshes than slots reuses the last slot.
  std::vector<Material> materials;
  int sortingOrder = 0;  // transparent items of a higher order draw later

  // Colour of one slot ("slot 1 of model/dai"); grows the list when needed.
  void SetColor(int slot, const Color& c);
  Color GetColor(int slot) const;
  const Material& MaterialFor(size_t submesh) const;
};

}  // namespace eng
