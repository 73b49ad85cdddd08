// The water columns "block/gimmick/w05_block_water_cobaltGreenOcean" and
// "block/gimmick/w02_block_water_rainyLake": under "model" the water body
// "waterLevel" (one unit tall from the cell's floor, scaled to the level),
// the surface "waterTop" and "effectTop" with the splash
// "effectTop/effect_waterSplash". The decoration fish
// "block/gimmick/w05_block_waterSub_kumanomi" lives here too.
#include "blocks/gimmick/block_water.h"

#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"
#include "puzzle/effectParticles.h"

namespace {

struct Design {
  point_water::DesignType type;
  eng::Color body, surface;
};
const Design kDesigns[] = {
    {point_water::DesignType::w05_cobaltGreenOcean,
     {0.10f, 0.60f, 0.62f, 0.6f},
     {0.55f, 0.90f, 0.85f, 0.8f}},
    {point_water::DesignType::w02_rainyLake,
     {0.25f, 0.40f, 0.70f, 0.6f},
     {0.65f, 0.78f, 0.95f, 0.8f}},
};

eng::Object* Build(eng::Object* parent, const Design& design) {
  auto body = std::make_shared<eng::Mesh>();
  gimmickShapes::AddBox(*body, 0, {0, 0.5f, 0}, {1, 1, 1}, design.body);
  auto surface = std::make_shared<eng::Mesh>();
  gimmickShapes::AddBox(*surface, 0, {0, 0, 0}, {1, 0.02f, 1}, design.surface);
  gimmickShapes::AddBox(*surface, 0, {0.2f, 0.015f, 0}, {0.5f, 0.01f, 0.06f}, {1, 1, 1, 0.8f});

  eng::Object* o = eng::Object::Create("block_water", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_water>();
  eng::Object* model = eng::Object::Create("model", o);
  // Pivot at the cell's floor, so the height scale grows the water upwards.
  gimmickShapes::SeeThrough(gimmickShapes::Part(model, "waterLevel", gimmickShapes::Finish(body)))
      ->SetLocalPosition({0, -0.5f, 0});
  gimmickShapes::SeeThrough(gimmickShapes::Part(model, "waterTop", gimmickShapes::Finish(surface)));
  eng::Object* effectTop = eng::Object::Create("effectTop", model);
  effectParticles::Add(eng::Object::Create("effect_waterSplash", effectTop));
  return o;
}

eng::Object* BuildKumanomi(eng::Object* parent) {
  static const auto mesh = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBox(*m, 0, {0, 0, 0}, {0.1f, 0.14f, 0.26f}, {0.98f, 0.45f, 0.10f});
    gimmickShapes::AddBox(*m, 0, {0, 0, 0.02f}, {0.11f, 0.15f, 0.04f}, {1, 1, 1});
    gimmickShapes::AddBox(*m, 0, {0, 0, -0.17f}, {0.03f, 0.12f, 0.08f}, {0.98f, 0.45f, 0.10f});
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("w05_block_waterSub_kumanomi", parent);
  gimmickShapes::Part(o, "model", mesh);
  return o;
}

struct Registrar {
  Registrar() {
    for (const Design& design : kDesigns) {
      eng::Resources::Register(point_water::BlockPath(design.type),
                               [&design](eng::Object* parent) { return Build(parent, design); });
    }
    eng::Resources::Register(block_water::kKumanomiPath, BuildKumanomi);
  }
} reg;

}  // namespace
