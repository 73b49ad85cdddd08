// "block/gimmick/block_cannon": a base with a barrel along the block's
// facing ("model_cannon", animator states "stay" and "shot") and the sound
// "SE_cannon".
#include "blocks/gimmick/block_cannon.h"

#include "blocks/gimmick/point_cannon.h"
#include "core/soundSource.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"
#include "gimmickClips.h"
#include "gimmickShapes.h"

namespace {

// Builds the cannon as one static mesh shared by all copies, with wood in slot 0, iron in slot 1
// and brass in slot 2. The collider and block_cannon sit on the root, while the animator sits on
// the model child.
eng::Object* Build(eng::Object* parent) {
  static const auto cannon = [] {
    auto m = std::make_shared<eng::Mesh>();
    // One unit across and one unit long, so the scales below read directly as diameter, length,
    // diameter.
    const auto tube = eng::Primitives::Cylinder(0.5f, 1, 16);
    const eng::Color wood{0.58f, 0.40f, 0.26f}, iron{0.26f, 0.27f, 0.32f},
        brass{0.92f, 0.74f, 0.30f};
    gimmickShapes::AddBevelBox(*m, 0, {0, -0.3f, 0}, {0.9f, 0.36f, 0.9f}, 0.05f, wood);
    for (float x : {-0.4f, 0.4f}) {
      for (float z : {-0.26f, 0.26f}) {
        gimmickShapes::AddSolid(*m, 0, *tube, {x, -0.3f, z}, {0, 0, 90}, {0.3f, 0.08f, 0.3f},
                                {0.40f, 0.28f, 0.18f});
      }
    }
    // Pitched to lie along Z, the barrel runs from z -0.35 to 0.45. The sphere of the same 0.5
    // diameter at -0.35 rounds off its rear end.
    gimmickShapes::AddSolid(*m, 1, *tube, {0, 0.12f, 0.05f}, {90, 0, 0}, {0.5f, 0.8f, 0.5f}, iron);
    gimmickShapes::AddSolid(*m, 1, *eng::Primitives::Sphere(0.5f, 16), {0, 0.12f, -0.35f}, {},
                            eng::Vec3(0.5f), iron);
    for (float z : {-0.15f, 0.2f}) {
      gimmickShapes::AddSolid(*m, 2, *tube, {0, 0.12f, z}, {90, 0, 0}, {0.54f, 0.06f, 0.54f},
                              brass);
    }
    gimmickShapes::AddSolid(*m, 2, *tube, {0, 0.12f, 0.45f}, {90, 0, 0}, {0.58f, 0.1f, 0.58f},
                            brass);
    // The dark bore ends at z 0.51, just past the muzzle ring's 0.50; level with or behind the
    // ring it would not show cleanly.
    gimmickShapes::AddSolid(*m, 2, *tube, {0, 0.12f, 0.46f}, {90, 0, 0}, {0.36f, 0.1f, 0.36f},
                            {0.08f, 0.08f, 0.1f});
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_cannon", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_cannon>();
  gimmickShapes::Part(o, "model_cannon", cannon)
      ->AddComponent<eng::Animator>(gimmickClips::Cannon());
  soundSource::Effect(eng::Object::Create("SE_cannon", o), "cannon");
  return o;
}

eng::TemplateRegistrar reg(point_cannon::kBlockPath, Build);

}  // namespace
