// "block/gimmick/block_keyHole": a stone post with a brass lock plate
// ("model_keyHole", animator states "stay" and "open"). Not painted.
#include "blocks/gimmick/block_keyHole.h"

#include "blocks/gimmick/point_keyHole.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "gimmickClips.h"
#include "gimmickShapes.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  static const auto post = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBox(*m, 0, {0, -0.05f, 0}, {0.7f, 0.9f, 0.7f}, {0.56f, 0.54f, 0.50f});
    gimmickShapes::AddBox(*m, 1, {0, 0.1f, 0.36f}, {0.34f, 0.4f, 0.04f}, {0.80f, 0.62f, 0.25f});
    gimmickShapes::AddBox(*m, 2, {0, 0.1f, 0.385f}, {0.06f, 0.16f, 0.02f}, {0.1f, 0.08f, 0.05f});
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_keyHole", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_keyHole>();
  gimmickShapes::Part(o, "model_keyHole", post)
      ->AddComponent<eng::Animator>(gimmickClips::KeyHole());
  return o;
}

eng::TemplateRegistrar reg(point_keyHole::kBlockPath, Build);

}  // namespace
