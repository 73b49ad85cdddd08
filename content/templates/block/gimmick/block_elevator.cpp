// "block/gimmick/block_elevator": a frame box ("elevatorBox": slot 0 the
// circuit colour, slot 1 the frame, slot 2 the dark colour), the plate
// ("plate/elevatorPlate") with its "pillar", and the shaft collider
// "collider" that fills the cells under a raised plate; "SE_move" sounds as
// the plate sets off.
#include "blocks/gimmick/block_elevator.h"

#include "blocks/gimmick/point_elevator.h"
#include "core/soundSource.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  static const auto box = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBevelBox(*m, 0, {0, -0.1f, 0}, {0.8f, 0.7f, 0.8f}, 0.06f, {1, 1, 1});
    gimmickShapes::AddBox(*m, 1, {0, -0.47f, 0}, {1.0f, 0.06f, 1.0f}, {0.45f, 0.45f, 0.48f});
    gimmickShapes::AddBox(*m, 2, {0, -0.3f, 0.41f}, {0.5f, 0.2f, 0.02f}, {1, 1, 1});
    return gimmickShapes::Finish(m);
  }();
  static const auto plate = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBevelBox(*m, 0, {0, 0.42f, 0}, {0.96f, 0.16f, 0.96f}, 0.04f, {1, 1, 1});
    return gimmickShapes::Finish(m);
  }();
  static const auto pillar = [] {
    auto m = std::make_shared<eng::Mesh>();
    // One unit high from the block's centre; scaled to the plate's height.
    gimmickShapes::AddBox(*m, 0, {0, 0.5f, 0}, {0.3f, 1.0f, 0.3f}, {0.50f, 0.50f, 0.55f});
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_elevator", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_elevator>();
  gimmickShapes::Part(o, "elevatorBox", box);
  gimmickShapes::Part(eng::Object::Create("plate", o), "elevatorPlate", plate);
  gimmickShapes::Part(o, "pillar", pillar)->SetLocalScale({1, 0, 1});
  // Spans from the block's floor: scale y = cells covered.
  eng::Object* shaft = eng::Object::Create("collider", o);
  shaft->SetLocalPosition({0, -0.5f, 0});
  shaft->SetLocalScale({1, 0, 1});
  shaft->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0.5f, 0}, eng::Vec3{1, 1, 1})
      ->SetEnabled(false);
  soundSource::Effect(eng::Object::Create("SE_move", o), "elevator");
  return o;
}

eng::TemplateRegistrar reg(point_elevator::kBlockPath, Build);

}  // namespace
