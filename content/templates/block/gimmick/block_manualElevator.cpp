// "block/gimmick/block_manualElevator": a base ("dai", slot 0 the circuit
// colour), the plate ("plate/plate", slot 1 the colour), the screw segment
// "poleArea/pole" that is copied up to "poleTop", and the shaft collider
// "collider" from the floor up to the plate.
#include "blocks/gimmick/block_manualElevator.h"

#include "blocks/gimmick/point_manualElevator.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  static const auto dai = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBevelBox(*m, 0, {0, -0.42f, 0}, {0.9f, 0.16f, 0.9f}, 0.04f, {1, 1, 1});
    gimmickShapes::AddBox(*m, 1, {0, -0.3f, 0}, {0.5f, 0.1f, 0.5f}, {0.45f, 0.45f, 0.48f});
    return gimmickShapes::Finish(m);
  }();
  static const auto plate = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBevelBox(*m, 0, {0, 0.42f, 0}, {0.96f, 0.12f, 0.96f}, 0.035f,
                               {0.72f, 0.68f, 0.62f});
    gimmickShapes::AddBox(*m, 1, {0, 0.49f, 0}, {0.7f, 0.02f, 0.7f}, {1, 1, 1});
    return gimmickShapes::Finish(m);
  }();
  static const auto pole = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddCylinder(*m, 0, {0, 0, 0}, 0.1f, 1.0f, {0.70f, 0.70f, 0.74f}, 8);
    gimmickShapes::AddBox(*m, 0, {0, 0.25f, 0}, {0.3f, 0.04f, 0.06f}, {0.55f, 0.55f, 0.6f});
    return gimmickShapes::Finish(m);
  }();
  static const auto top = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddSphere(*m, 0, {0, 0.5f, 0}, 0.14f, {0.95f, 0.80f, 0.36f}, 8, 12);
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_manualElevator", parent);
  o->AddComponent<block_manualElevator>();
  gimmickShapes::Part(o, "dai", dai);
  gimmickShapes::Part(eng::Object::Create("plate", o), "plate", plate);
  gimmickShapes::Part(eng::Object::Create("poleArea", o), "pole", pole);
  gimmickShapes::Part(o, "poleTop", top);
  // Spans from the block's floor: scale y = cells covered.
  eng::Object* shaft = eng::Object::Create("collider", o);
  shaft->SetLocalPosition({0, -0.5f, 0});
  shaft->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0.5f, 0}, eng::Vec3{1, 1, 1});
  return o;
}

eng::TemplateRegistrar reg(point_manualElevator::kBlockPath, Build);

}  // namespace
