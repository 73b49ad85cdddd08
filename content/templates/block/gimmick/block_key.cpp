// "block/gimmick/block_key": a golden key ("item") floating in its cell. No
// collider: a character walks into the cell to take it.
#include "blocks/gimmick/block_key.h"

#include "blocks/gimmick/point_key.h"
#include "core/soundSource.h"
#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  static const auto key = [] {
    const eng::Color gold{0.95f, 0.78f, 0.25f};
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddCylinder(*m, 0, {0, 0.18f, 0}, 0.13f, 0.05f, gold, 10);
    gimmickShapes::AddBox(*m, 0, {0, -0.05f, 0}, {0.05f, 0.36f, 0.05f}, gold);
    gimmickShapes::AddBox(*m, 0, {0.06f, -0.18f, 0}, {0.1f, 0.05f, 0.05f}, gold);
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_key", parent);
  o->AddComponent<block_key>();
  gimmickShapes::Part(o, "item", key);
  soundSource::Effect(eng::Object::Create("SE_get", o), "keyGet");
  return o;
}

eng::TemplateRegistrar reg(point_key::kBlockPath, Build);

}  // namespace
