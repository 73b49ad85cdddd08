/*
 * Builds a pole upwards from the block's position along its own up axis. Start moves the top
 * piece, copies the middle piece into the gap and stretches the collider to match, while DrawAngle
 * supplies a fresh turn for each piece.
 */
#include "blocks/terrain/block_poleTree.h"

#include <algorithm>

#include "blocks/terrain/decoPieces.h"
#include "engine/core/object.h"
#include "engine/platform/random.h"

void block_poleTree::Start() {
  BaseStart();
  asset_top = object()->FindChild("asset/top");
  asset_middle = object()->FindChild("asset/middle");
  asset_bottom = object()->FindChild("asset/bottom");
  collider = object()->FindChild("collider");
  // A pole is at least its own cell; a lower value would sink the top.
  const int height = std::max(highLength, 1);
  const eng::Vec3 position = object()->position();
  const eng::Vec3 up = object()->up();
  if (asset_middle) {
    // Foot and top take one cell each. Height 4 puts middles at 1 and 2 and the top at 3; heights
    // 1 and 2 need none.
    for (int i = 1; i <= height - 2; ++i) {
      eng::Object* middle = decoPieces::CopyAt(asset_middle, position + up * static_cast<float>(i),
                                               asset_middle->rotation());
      decoPieces::TurnAboutWorldUp(middle, DrawAngle());
    }
    // The middle template is only a source for copies, so it is hidden even when none were made.
    asset_middle->SetActive(false);
  }
  if (asset_top) {
    asset_top->SetPosition(position + up * static_cast<float>(height - 1));
    decoPieces::TurnAboutWorldUp(asset_top, DrawAngle());
  }
  if (asset_bottom) decoPieces::TurnAboutWorldUp(asset_bottom, DrawAngle());
  if (collider) collider->SetLocalScale({1, static_cast<float>(height), 1});
}

float block_poleTree::DrawAngle() const {
  switch (angleType) {
    case random90:
      // Full turns drop out: a draw of 7 gives 630 degrees, the same as 270.
      return 90.0f * eng::Random::Range(0, 50);
    case random180:
      return 180.0f * eng::Random::Range(0, 50);
    case randomValue:
      return eng::Random::value() * 360;
  }
  return 0;
}
