// "block/gimmick/block_bubbleFactory": a low pipe ring on the floor of the
// cell with a translucent bubble above it; the character walks into it.
#include "blocks/gimmick/block_bubbleFactory.h"

#include "blocks/gimmick/point_bubbleFactory.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"
#include "puzzle/effectParticles.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  static const auto mesh = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddCylinder(*m, 0, {0, -0.45f, 0}, 0.4f, 0.1f, {0.40f, 0.55f, 0.75f});
    gimmickShapes::AddSphere(*m, 1, {0, 0.05f, 0}, 0.3f, {0.75f, 0.92f, 1.0f, 0.45f});
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_bubbleFactory", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_bubbleFactory>();
  gimmickShapes::SeeThrough(gimmickShapes::Part(o, "model", mesh), 1);
  effectParticles::Add(eng::Object::Create("effect_bubble", o));
  return o;
}

eng::TemplateRegistrar reg(point_bubbleFactory::kBlockPath, Build);

}  // namespace
