// Steps the decoration blocks share when they arrange their template pieces:
// copies placed in the world, turns about the world's vertical axis, one
// random child shown, gradient paints, animators of a model area.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace eng {
class Object;
class Animator;
}  // namespace eng

class decoPieces {
 public:
  // A copy of `piece` beside it (same parent) at a world position and rotation.
  static eng::Object* CopyAt(const eng::Object* piece, const eng::Vec3& position,
                             const eng::Quat& rotation);
  static void TurnAboutWorldUp(eng::Object* o, float degrees);
  // Rotation facing `forward` (horizontal cells: +X, -X, +Z, -Z).
  static eng::Quat Facing(const eng::Vec3& forward);
  // Hides every child of `parent` and shows one drawn at random; -1 (and no
  // draw) when it has none.
  static int ShowOneChild(eng::Object* parent);
  // Bottom to centre over the lower half of f (0..1), centre to top above.
  static eng::Color Gradient(const eng::Color& bottom, const eng::Color& center,
                             const eng::Color& top, float f);
  // Paints every mesh of `o` and of its children.
  static void PaintAll(eng::Object* o, const eng::Color& color);
  // The animators on the children of `area` (and below them).
  static std::vector<eng::Animator*> ChildAnimators(const eng::Object* area);
};
