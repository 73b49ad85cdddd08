// "block/gimmick/block_boro": a sand-coloured floor of four cracked tiles
// ("boroParts"), the break particles "effect_break" (hidden) and the sounds
// "SE_break" and "SE_destroy".
#include "blocks/gimmick/block_boro.h"

#include "blocks/gimmick/point_boro.h"
#include "core/soundSource.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"
#include "puzzle/effectParticles.h"

namespace {

// Assembles the crumbling floor block: a full-cell collider and block_boro on the root, with the
// visible tiles, particles and sounds as children. The four tiles share one static mesh but are
// separate objects, so each can be moved or hidden by itself.
eng::Object* Build(eng::Object* parent) {
  static const auto tile = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBox(*m, 0, {0, 0, 0}, {0.47f, 0.9f, 0.47f}, {0.88f, 0.76f, 0.45f});
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_boro", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_boro>();
  eng::Object* parts = eng::Object::Create("boroParts", o);
  // Tiles 0.47 wide centred at 0.25 reach from 0.015 to 0.485, which leaves a 0.03 gap between
  // neighbours that reads as the crack and keeps them inside the cell.
  const float q = 0.25f;
  const eng::Vec3 corners[4] = {{-q, 0, -q}, {q, 0, -q}, {-q, 0, q}, {q, 0, q}};
  for (int i = 0; i < 4; ++i) {
    gimmickShapes::Part(parts, "boroPart" + std::to_string(i), tile)->SetLocalPosition(corners[i]);
  }
  eng::Object* effect = eng::Object::Create("effect_break", o);
  effectParticles::Add(effect);
  effect->SetActive(false);
  soundSource::Effect(eng::Object::Create("SE_break", o), "boroCrack");
  soundSource::Effect(eng::Object::Create("SE_destroy", o), "boroBreak");
  return o;
}

eng::TemplateRegistrar reg(point_boro::kBlockPath, Build);

}  // namespace
