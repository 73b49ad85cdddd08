// "block/gimmick/block_lockBox": an iron-banded crate ("block") with a
// padlock; it vanishes with its collider when opened.
#include "blocks/gimmick/block_lockBox.h"

#include "blocks/gimmick/point_lockBox.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  static const auto crate = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBox(*m, 0, {0, 0, 0}, {0.94f, 0.94f, 0.94f}, {0.55f, 0.38f, 0.22f});
    for (float y : {-0.3f, 0.3f}) {
      gimmickShapes::AddBox(*m, 1, {0, y, 0}, {0.98f, 0.08f, 0.98f}, {0.35f, 0.36f, 0.40f});
    }
    gimmickShapes::AddBox(*m, 2, {0, 0, 0.5f}, {0.22f, 0.26f, 0.08f}, {0.90f, 0.75f, 0.25f});
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_lockBox", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_lockBox>();
  gimmickShapes::Part(o, "block", crate);
  return o;
}

eng::TemplateRegistrar reg(point_lockBox::kBlockPath, Build);

}  // namespace
