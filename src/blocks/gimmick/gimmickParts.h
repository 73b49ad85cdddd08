// Helpers the gimmick blocks share: painting material slots of template
// parts with circuit colours, reaching the animator and sound stand-ins of
// their children, and the per-frame stepping maths.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace eng {
class Animator;
class Object;
}  // namespace eng
namespace eng {
class AudioSource;
}

class gimmickParts {
 public:
  // Vertex colours of material slot `slot` of the part's own mesh; false when
  // the part, its mesh or the slot is missing.
  static bool PaintSlot(eng::Object* part, int slot, const eng::Color& color);
  // Every vertex of the part's own mesh.
  static bool PaintAll(eng::Object* part, const eng::Color& color);
  // Colour of the first vertex of a slot (what a test or a screenshot sees).
  static eng::Color SlotColor(const eng::Object* part, int slot);

  // The stand-ins on the child at `path` of `root` (nullptr when missing).
  static eng::Animator* Animator(const eng::Object* root, std::string_view path);
  static eng::AudioSource* Sound(const eng::Object* root, std::string_view path);

  static eng::Vec3 MoveTowards(const eng::Vec3& from, const eng::Vec3& to, float maxDelta);
  // Hermite ease between `from` and `to`, `t` clamped to 0..1.
  static float SmoothStep(float from, float to, float t);
};
