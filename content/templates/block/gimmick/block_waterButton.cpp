// "block/gimmick/block_waterButton": a stone base with a round water-blue
// cap ("buttonObject") that sinks while a character stands in the cell.
#include "blocks/gimmick/block_waterButton.h"

#include "blocks/gimmick/point_waterButton.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"

namespace {

// Builds a low floor button from two meshes that are made once and reused by later calls. Base and
// cap are separate children of the root, so the cap can be moved while the base stays in place.
// The collider fills the whole cell although the model covers just its lowest part.
eng::Object* Build(eng::Object* parent) {
  static const auto base = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBevelBox(*m, 0, {0, -0.46f, 0}, {0.82f, 0.08f, 0.82f}, 0.03f,
                               {0.70f, 0.74f, 0.78f});
    return gimmickShapes::Finish(m);
  }();
  // The cap's disc spans y -0.42 to -0.34, so at rest it sits exactly on the base, whose top is
  // -0.46 + 0.04 = -0.42.
  static const auto cap = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddSolid(*m, 0, *eng::Primitives::Cylinder(0.5f, 1, 20), {0, -0.38f, 0}, {},
                            {0.6f, 0.08f, 0.6f}, {0.20f, 0.55f, 0.95f});
    gimmickShapes::AddSolid(*m, 0, *eng::Primitives::Sphere(0.5f, 20), {0, -0.34f, 0}, {},
                            {0.6f, 0.14f, 0.6f}, {0.28f, 0.62f, 0.98f});
    // A water drop on the cap.
    gimmickShapes::AddSolid(*m, 1, *eng::Primitives::Sphere(0.5f, 12), {0, -0.24f, 0}, {},
                            eng::Vec3(0.14f), {0.85f, 0.95f, 1.0f});
    // The cone gives the drop its pointed tip; it belongs to the cap's mesh, so the drop moves
    // along with the cap.
    gimmickShapes::AddSolid(*m, 1, *eng::Primitives::Cone(0.5f, 1, 12), {0, -0.15f, 0}, {},
                            {0.1f, 0.12f, 0.1f}, {0.85f, 0.95f, 1.0f});
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_waterButton", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_waterButton>();
  gimmickShapes::Part(o, "base", base);
  gimmickShapes::Part(o, "buttonObject", cap);
  return o;
}

eng::TemplateRegistrar reg(point_waterButton::kBlockPath, Build);

}  // namespace
