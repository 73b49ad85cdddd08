// "block/gimmick/block_switchBox": the solid look "activeObject" (a
// bevelled box painted in the circuit colour, glossy panels on its faces),
// the vanished look "anActiveObject" (a see-through outline on the floor),
// corner caps "constObject" in the colour's own material, and the particles
// under "isOnEffect" that play when the box appears.
#include "blocks/gimmick/block_switchBox.h"

#include "blocks/gimmick/point_switchBox.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"
#include "puzzle/effectParticles.h"

namespace {

// The colours' own materials, in the order the box indexes them.
const std::array<eng::Color, 7> kConstMaterial = {{{0.18f, 0.30f, 0.62f},    // blue
                                                   {0.20f, 0.50f, 0.22f},    // green
                                                   {0.62f, 0.36f, 0.10f},    // orange
                                                   {0.62f, 0.32f, 0.50f},    // pink
                                                   {0.38f, 0.24f, 0.56f},    // purple
                                                   {0.58f, 0.16f, 0.16f},    // red
                                                   {0.62f, 0.55f, 0.14f}}};  // yellow

eng::Object* Build(eng::Object* parent) {
  static const auto box = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBevelBox(*m, 0, {0, 0, 0}, {0.92f, 0.92f, 0.92f}, 0.08f, {1, 1, 1});
    return gimmickShapes::Finish(m);
  }();
  // Lighter inset panels on the top and the four sides (not painted: the
  // box's own children only).
  static const auto panels = [] {
    auto m = std::make_shared<eng::Mesh>();
    const eng::Color shine{1, 1, 1, 0.32f};
    gimmickShapes::AddBevelBox(*m, 0, {0, 0.462f, 0}, {0.6f, 0.01f, 0.6f}, 0.004f, shine);
    for (float s : {-1.0f, 1.0f}) {
      gimmickShapes::AddBevelBox(*m, 0, {s * 0.462f, 0, 0}, {0.01f, 0.6f, 0.6f}, 0.004f, shine);
      gimmickShapes::AddBevelBox(*m, 0, {0, 0, s * 0.462f}, {0.6f, 0.6f, 0.01f}, 0.004f, shine);
    }
    return gimmickShapes::Finish(m);
  }();
  static const auto outline = [] {
    auto m = std::make_shared<eng::Mesh>();
    const eng::Color c{1, 1, 1, 0.55f};
    for (float x : {-0.42f, 0.42f}) {
      gimmickShapes::AddBox(*m, 0, {x, -0.47f, 0}, {0.05f, 0.03f, 0.88f}, c);
    }
    for (float z : {-0.42f, 0.42f}) {
      gimmickShapes::AddBox(*m, 0, {0, -0.47f, z}, {0.88f, 0.03f, 0.05f}, c);
    }
    gimmickShapes::AddBox(*m, 0, {0, -0.48f, 0}, {0.8f, 0.01f, 0.8f}, {1, 1, 1, 0.18f});
    return gimmickShapes::Finish(m);
  }();
  static const auto corners = [] {
    auto m = std::make_shared<eng::Mesh>();
    for (float x : {-0.45f, 0.45f}) {
      for (float z : {-0.45f, 0.45f}) {
        gimmickShapes::AddBox(*m, 0, {x, -0.45f, z}, {0.14f, 0.1f, 0.14f}, {1, 1, 1});
      }
    }
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_switchBox", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_switchBox>()->switchObject_const_mat = kConstMaterial;
  eng::Object* solid = gimmickShapes::Part(eng::Object::Create("activeObject", o), "box", box);
  gimmickShapes::SeeThrough(gimmickShapes::Part(solid, "panels", panels));
  gimmickShapes::SeeThrough(
      gimmickShapes::Part(eng::Object::Create("anActiveObject", o), "outline", outline));
  gimmickShapes::Part(eng::Object::Create("constObject", o), "corners", corners);
  eng::Object* effects = eng::Object::Create("isOnEffect", o);
  for (const char* name : {"sparkle", "dust"}) {
    effectParticles::Add(eng::Object::Create(name, effects));
  }
  return o;
}

eng::TemplateRegistrar reg(point_switchBox::kBlockPath, Build);

}  // namespace
