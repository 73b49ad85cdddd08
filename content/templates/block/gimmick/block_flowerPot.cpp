// "block/gimmick/block_flowerPot": a brown pot filled with soil; its flower
// "flowerObject" (hidden until an acorn is swallowed) stands on top and,
// while shown, fills the cell above the pot.
#include "blocks/gimmick/block_flowerPot.h"

#include <cmath>

#include "blocks/gimmick/point_flowerPot.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  static const auto pot = [] {
    auto m = std::make_shared<eng::Mesh>();
    const auto cone = eng::Primitives::Cone(0.5f, 1, 18);
    const auto tube = eng::Primitives::Cylinder(0.5f, 1, 18);
    // A cone inside a narrower tube reads as a pot that widens to its rim.
    gimmickShapes::AddSolid(*m, 0, *tube, {0, -0.06f, 0}, {}, {0.66f, 0.88f, 0.66f},
                            {0.80f, 0.45f, 0.28f});
    gimmickShapes::AddSolid(*m, 0, *cone, {0, -0.06f, 0}, {180, 0, 0}, {0.88f, 0.88f, 0.88f},
                            {0.86f, 0.50f, 0.30f});
    gimmickShapes::AddSolid(*m, 0, *tube, {0, 0.36f, 0}, {}, {0.94f, 0.1f, 0.94f},
                            {0.92f, 0.58f, 0.36f});
    gimmickShapes::AddSolid(*m, 1, *tube, {0, 0.41f, 0}, {}, {0.8f, 0.02f, 0.8f},
                            {0.34f, 0.24f, 0.16f});
    return gimmickShapes::Finish(m);
  }();
  static const auto flower = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddCylinder(*m, 0, {0, 0.7f, 0}, 0.03f, 0.5f, {0.30f, 0.70f, 0.25f});
    for (int i = 0; i < 5; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / 5.0f;
      gimmickShapes::AddSphere(*m, 1, {0.12f * std::sin(a), 0.98f, 0.12f * std::cos(a)}, 0.09f,
                               {0.98f, 0.60f, 0.15f}, 4, 6);
    }
    gimmickShapes::AddSphere(*m, 2, {0, 0.98f, 0}, 0.07f, {1.0f, 0.92f, 0.35f}, 4, 6);
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_flowerPot", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_flowerPot>();
  gimmickShapes::Part(o, "model", pot);
  // A bloomed flower fills the cell above the pot. Named "collider", it is solid
  // to a step (climbed like a one-high block) and to the fall test (stood on).
  eng::Object::Create("collider", gimmickShapes::Part(o, "flowerObject", flower))
      ->AddComponent<eng::BoxCollider>(eng::Vec3{0, 1, 0}, eng::Vec3{1, 1, 1});
  return o;
}

eng::TemplateRegistrar reg(point_flowerPot::kBlockPath, Build);

}  // namespace
