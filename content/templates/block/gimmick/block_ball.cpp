// The rolling balls "block/gimmick/block_ball_orangeRock" and
// "block/gimmick/block_ball_donguriNuts": a spinning "model" and the landing
// dust "effect/fallStep".
#include "blocks/gimmick/block_ball.h"

#include "blocks/gimmick/point_ball.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"
#include "puzzle/effectParticles.h"

namespace {

// Registers two ball templates that differ only in mesh and object name; both go through the
// shared Build, which adds a cell-sized collider, the block_ball component, the model and the dust
// emitter. Each mesh is made on the first request for its ball and then shared by later copies.
std::shared_ptr<eng::Mesh> RockMesh() {
  auto m = std::make_shared<eng::Mesh>();
  gimmickShapes::AddSphere(*m, 0, {0, 0, 0}, 0.45f, {0.93f, 0.52f, 0.18f}, 7, 12);
  // An off-centre chip whose outer corner lies about 0.49 from the centre, so it pokes out of the
  // 0.45 sphere and makes the rolling visible.
  gimmickShapes::AddBox(*m, 1, {0.18f, 0.2f, 0.3f}, {0.12f, 0.1f, 0.1f}, {0.70f, 0.36f, 0.12f});
  return gimmickShapes::Finish(m);
}

std::shared_ptr<eng::Mesh> AcornMesh() {
  auto m = std::make_shared<eng::Mesh>();
  gimmickShapes::AddSphere(*m, 0, {0, -0.08f, 0}, 0.36f, {0.66f, 0.42f, 0.20f}, 7, 12);
  // The cap spans y 0.14 to 0.30 and the stem 0.30 to 0.42, so the stem starts exactly where the
  // cap ends; move them together.
  gimmickShapes::AddCylinder(*m, 1, {0, 0.22f, 0}, 0.38f, 0.16f, {0.40f, 0.26f, 0.12f});
  gimmickShapes::AddCylinder(*m, 1, {0, 0.36f, 0}, 0.04f, 0.12f, {0.40f, 0.26f, 0.12f});
  return gimmickShapes::Finish(m);
}

eng::Object* Build(eng::Object* parent, const std::shared_ptr<eng::Mesh>& mesh, const char* name) {
  eng::Object* o = eng::Object::Create(name, parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_ball>();
  gimmickShapes::Part(o, "model", mesh);
  eng::Object* effect = eng::Object::Create("effect", o);
  effectParticles::Add(eng::Object::Create("fallStep", effect));
  return o;
}

struct Registrar {
  Registrar() {
    eng::Resources::Register(point_ball::BlockPath(point_ball::orangeRock), [](eng::Object* p) {
      static const auto mesh = RockMesh();
      return Build(p, mesh, "block_ball_orangeRock");
    });
    eng::Resources::Register(point_ball::BlockPath(point_ball::donguriNuts), [](eng::Object* p) {
      static const auto mesh = AcornMesh();
      return Build(p, mesh, "block_ball_donguriNuts");
    });
  }
} reg;

}  // namespace
