// "block/gimmick/block_cannon": a base with a barrel along the block's
// facing ("model_cannon", animator states "stay" and "shot") and the sound
// "SE_cannon".
#include "blocks/gimmick/block_cannon.h"

#include "blocks/gimmick/point_cannon.h"
#include "core/soundSource.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "gimmickClips.h"
#include "gimmickShapes.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  static const auto cannon = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBox(*m, 0, {0, -0.2f, 0}, {0.96f, 0.6f, 0.96f}, {0.40f, 0.30f, 0.25f});
    gimmickShapes::AddBox(*m, 1, {0, 0.22f, 0.15f}, {0.42f, 0.42f, 0.7f}, {0.22f, 0.22f, 0.26f});
    gimmickShapes::AddBox(*m, 2, {0, 0.22f, 0.51f}, {0.46f, 0.46f, 0.04f}, {0.85f, 0.70f, 0.25f});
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
