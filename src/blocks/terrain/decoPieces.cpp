/*
 * Places, turns, shows and paints template pieces through static helpers that keep no state of
 * their own.
 */
#include "blocks/terrain/decoPieces.h"

#include "core/utility.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/platform/random.h"
#include "engine/render/mesh.h"

eng::Object* decoPieces::CopyAt(const eng::Object* piece, const eng::Vec3& position,
                                const eng::Quat& rotation) {
  // The copy joins the parent first, then gets its world position and rotation, so the parent's
  // own placement doesn't shift the result.
  eng::Object* copy = eng::Instantiate(*piece, piece->parent());
  copy->SetPosition(position);
  copy->SetRotation(rotation);
  return copy;
}

void decoPieces::TurnAboutWorldUp(eng::Object* o, float degrees) {
  // Multiplying from the left applies the turn after the current rotation, about the world's axis;
  // from the right, a tilted piece would turn about its own axis.
  o->SetRotation(eng::EulerToQuat({0, degrees, 0}) * o->rotation());
}

eng::Quat decoPieces::Facing(const eng::Vec3& forward) {
  return eng::LookRotation(forward);
}

int decoPieces::ShowOneChild(eng::Object* parent) {
  const int count = parent->childCount();
  if (count == 0) return -1;
  // The upper bound is exclusive, so with 3 children the draw is 0, 1 or 2.
  const int chosen = eng::Random::Range(0, count);
  for (int i = 0; i < count; ++i) parent->GetChild(i)->SetActive(i == chosen);
  return chosen;
}

eng::Color decoPieces::Gradient(const eng::Color& bottom, const eng::Color& center,
                                const eng::Color& top, float f) {
  // Each half is stretched to 0..1: f = 0.25 mixes bottom and center evenly, and f = 0.5 starts
  // the second half at center, so the two meet without a step.
  return f < 0.5f ? utility::GetColor_FromGradationColor(bottom, center, f * 2)
                  : utility::GetColor_FromGradationColor(center, top, (f - 0.5f) * 2);
}

void decoPieces::PaintAll(eng::Object* o, const eng::Color& color) {
  for (eng::MeshFilter* filter : o->GetComponentsInChildren<eng::MeshFilter>(true)) {
    utility::PaintMeshColor(filter, color);
  }
}

std::vector<eng::Animator*> decoPieces::ChildAnimators(const eng::Object* area) {
  std::vector<eng::Animator*> out;
  if (!area) return out;
  for (const eng::Object* child : area->children()) {
    for (eng::Animator* a : child->GetComponentsInChildren<eng::Animator>(true)) out.push_back(a);
  }
  return out;
}
