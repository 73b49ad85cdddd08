// "block/gimmickOperator/block_handle": a stand ("model_handle/dai", slot 1
// in the circuit colour) under a spoked wheel ("model_handle/handle") whose
// grip "gimmickColor" carries the colour; the sound "SE".
#include "blocks/gimmick/block_handle.h"

#include "blocks/gimmick/point_handle.h"
#include "core/soundSource.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"

namespace {

// Builds the handle block from three static meshes: a stand, a wheel and a grip. Stand and wheel
// are siblings under the model object, so the wheel can turn while the stand stays still. The
// collider and block_handle belong to the root.
eng::Object* Build(eng::Object* parent) {
  static const auto dai = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBevelBox(*m, 0, {0, -0.46f, 0}, {0.82f, 0.08f, 0.82f}, 0.03f,
                               {0.62f, 0.60f, 0.58f});
    gimmickShapes::AddCylinder(*m, 0, {0, -0.25f, 0}, 0.3f, 0.5f, {0.76f, 0.72f, 0.66f}, 16);
    // Overlaps the column's top at y 0 by 0.01, so no gap shows. It has its own slot so that it
    // can be coloured apart from the stone.
    gimmickShapes::AddCylinder(*m, 1, {0, 0.02f, 0}, 0.33f, 0.06f, {1, 1, 1});
    return gimmickShapes::Finish(m);
  }();
  static const auto wheel = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBox(*m, 0, {0, 0.12f, 0}, {0.8f, 0.06f, 0.08f}, {0.45f, 0.33f, 0.22f});
    gimmickShapes::AddBox(*m, 0, {0, 0.12f, 0}, {0.08f, 0.06f, 0.8f}, {0.45f, 0.33f, 0.22f});
    gimmickShapes::AddCylinder(*m, 0, {0, 0.1f, 0}, 0.06f, 0.2f, {0.45f, 0.33f, 0.22f}, 8);
    return gimmickShapes::Finish(m);
  }();
  static const auto grip = [] {
    auto m = std::make_shared<eng::Mesh>();
    // Stands near the end of a spoke, which reaches x 0.4, and starts at y 0.14, just below the
    // spoke's top at 0.15, so it looks attached.
    gimmickShapes::AddCylinder(*m, 0, {0.36f, 0.22f, 0}, 0.05f, 0.16f, {1, 1, 1}, 8);
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_handle", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_handle>();
  eng::Object* model = eng::Object::Create("model_handle", o);
  gimmickShapes::Part(model, "dai", dai);
  eng::Object* handle = gimmickShapes::Part(model, "handle", wheel);
  // Parented to the wheel, not the stand, so the grip is carried round when the wheel turns.
  gimmickShapes::Part(handle, "gimmickColor", grip);
  soundSource::Effect(eng::Object::Create("SE", o), "handle");
  return o;
}

eng::TemplateRegistrar reg(point_handle::kBlockPath, Build);

}  // namespace
