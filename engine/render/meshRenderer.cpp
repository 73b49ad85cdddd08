/*
 * Looks up and edits a renderer's materials by slot.
 */
#include "engine/render/meshRenderer.h"

namespace eng {

void MeshRenderer::SetColor(int slot, const Color& c) {
  if (slot < 0) return;
  if (static_cast<size_t>(slot) >= materials.size()) {
    // New slots copy the last material: with one slot, SetColor(2, c) makes slots 1 and 2 copies
    // of slot 0, then recolours only slot 2.
    materials.resize(slot + 1, materials.empty() ? Material() : materials.back());
  }
  materials[slot].color = c;
}

Color MeshRenderer::GetColor(int slot) const {
  if (slot < 0 || static_cast<size_t>(slot) >= materials.size()) return Color();
  return materials[slot].color;
}

const Material& MeshRenderer::MaterialFor(size_t submesh) const {
  static const Material kDefault;
  if (materials.empty()) return kDefault;
  return materials[submesh < materials.size() ? submesh : materials.size() - 1];
}

}  // namespace eng
