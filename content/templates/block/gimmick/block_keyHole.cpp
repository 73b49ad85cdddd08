// "block/gimmick/block_keyHole": a stone post with a brass lock plate
// ("model_keyHole", animator states "stay" and "open"). Not painted.
#include "blocks/gimmick/block_keyHole.h"

#include "blocks/gimmick/point_keyHole.h"
#include "core/soundSource.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"
#include "gimmickClips.h"
#include "gimmickShapes.h"

namespace {

// Builds the lock post from a mesh that is made on the first call and reused afterwards, with a
// new object tree around it each time. The collider and block component sit on the root, the
// animator on the model child. The registrar at the end ties the function to the path that the
// point class holds.
eng::Object* Build(eng::Object* parent) {
  static const auto post = [] {
    auto m = std::make_shared<eng::Mesh>();
    const eng::Color gold{0.95f, 0.76f, 0.28f}, hole{0.12f, 0.09f, 0.06f};
    gimmickShapes::AddBevelBox(*m, 0, {0, -0.05f, 0}, {0.72f, 0.9f, 0.72f}, 0.06f,
                               {0.70f, 0.68f, 0.66f});
    gimmickShapes::AddBevelBox(*m, 0, {0, 0.42f, 0}, {0.8f, 0.08f, 0.8f}, 0.03f,
                               {0.58f, 0.56f, 0.56f});
    const auto disc = eng::Primitives::Cylinder(0.5f, 1, 14);
    // Plate and keyhole are repeated on all four faces. Offsets are written for the +Z face and
    // turned by q, so at side 2 (yaw 180) the plate's z of 0.36 becomes -0.36.
    for (int side = 0; side < 4; ++side) {
      const float yaw = 90.0f * static_cast<float>(side);
      const eng::Quat q = eng::EulerToQuat({0, yaw, 0});
      gimmickShapes::AddSolid(*m, 1, *eng::Primitives::BevelBox(eng::Vec3(1), 0.1f),
                              q * eng::Vec3(0, 0.08f, 0.36f), {0, yaw, 0}, {0.36f, 0.44f, 0.04f},
                              gold);
      // The plate reaches out to 0.36 + 0.02 = 0.38; the disc's centre at 0.385 lies in front of
      // that, so the hole is not buried in the brass.
      gimmickShapes::AddSolid(*m, 2, *disc, q * eng::Vec3(0, 0.14f, 0.385f), {90, yaw, 0},
                              {0.1f, 0.02f, 0.1f}, hole);
      gimmickShapes::AddBox(*m, 2, q * eng::Vec3(0, 0.06f, 0.385f), {0.04f, 0.12f, 0.02f}, hole);
    }
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_keyHole", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_keyHole>();
  gimmickShapes::Part(o, "model_keyHole", post)
      ->AddComponent<eng::Animator>(gimmickClips::KeyHole());
  soundSource::Effect(eng::Object::Create("SE_unlock", o), "unlock");
  return o;
}

eng::TemplateRegistrar reg(point_keyHole::kBlockPath, Build);

}  // namespace
