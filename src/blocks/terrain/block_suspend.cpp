/*
 * Builds a hanging ornament downwards from the block: the mount stays in place, copies of the
 * middle piece fill the gap, and the end piece goes to the last cell.
 */
#include "blocks/terrain/block_suspend.h"

#include <algorithm>

#include "blocks/terrain/decoPieces.h"
#include "engine/core/object.h"

void block_suspend::Start() {
  BaseStart();
  asset_top = object()->FindChild("asset/top");
  asset_middle = object()->FindChild("asset/middle");
  asset_bottom = object()->FindChild("asset/bottom");
  const int height = std::max(length, 1);
  const eng::Vec3 position = object()->position();
  const eng::Vec3 up = object()->up();
  const eng::Quat facing = decoPieces::Facing(object()->forward());
  if (asset_top) asset_top->SetRotation(facing);
  if (asset_middle) {
    // Length 4 puts links 1 and 2 cells down and the end 3 down; length 1 leaves the end at the
    // block's own position.
    for (int i = 1; i <= height - 2; ++i) {
      decoPieces::CopyAt(asset_middle, position - up * static_cast<float>(i), facing);
    }
    asset_middle->SetActive(false);
  }
  if (asset_bottom) {
    asset_bottom->SetPosition(position - up * static_cast<float>(height - 1));
    asset_bottom->SetRotation(facing);
  }
}
