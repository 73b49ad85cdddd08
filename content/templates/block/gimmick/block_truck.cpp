// "block/gimmick/block_truck": the cart "truck" (its model under
// "truck/collider/model_truck" with the states "model_truck_run" and
// "model_truck_stop"), the hidden rail pieces "rail_straight",
// "rail_turnRight", "rail_turnLeft", "rail_turnUp" and "rail_turnDown" that
// the block copies along its rail (each with its "passingPoint" path), the
// station markers and the sounds "SE_truck" (on while running) and
// "SE_brake".
#include "blocks/gimmick/block_truck.h"

#include "blocks/gimmick/point_truck.h"
#include "core/soundSource.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"
#include "gimmickClips.h"
#include "gimmickShapes.h"

namespace {

const eng::Color kSleeper{0.50f, 0.36f, 0.22f};
const eng::Color kRail{0.55f, 0.56f, 0.60f};
const eng::Color kGravel{0.62f, 0.58f, 0.52f};

// One cell of track at `c` (piece space) running along Z or X.
void AddTrackCell(eng::Mesh& m, eng::Vec3 c, bool alongZ) {
  gimmickShapes::AddBox(m, 0, c, {0.98f, 0.98f, 0.98f}, kGravel);
  const eng::Vec3 sleeper = alongZ ? eng::Vec3{0.8f, 0.04f, 0.12f} : eng::Vec3{0.12f, 0.04f, 0.8f};
  const eng::Vec3 rail = alongZ ? eng::Vec3{0.05f, 0.05f, 1.0f} : eng::Vec3{1.0f, 0.05f, 0.05f};
  for (float s : {-0.25f, 0.25f}) {
    gimmickShapes::AddBox(m, 1, c + (alongZ ? eng::Vec3{0, 0.5f, s} : eng::Vec3{s, 0.5f, 0}),
                          sleeper, kSleeper);
  }
  for (float s : {-0.25f, 0.25f}) {
    gimmickShapes::AddBox(m, 2, c + (alongZ ? eng::Vec3{s, 0.54f, 0} : eng::Vec3{0, 0.54f, s}),
                          rail, kRail);
  }
}

// A hidden piece: its track mesh, a collider per cell it covers (the rail is
// floor) and its path points in travel order.
void Piece(eng::Object* root, const char* name, const std::shared_ptr<eng::Mesh>& mesh,
           const std::vector<eng::Vec3>& cells, const std::vector<eng::Vec3>& path) {
  eng::Object* piece = gimmickShapes::Part(root, name, mesh);
  for (size_t i = 0; i < cells.size(); ++i) {
    eng::Object* cell = eng::Object::Create("cell" + std::to_string(i), piece);
    cell->SetLocalPosition(cells[i]);
    cell->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  }
  eng::Object* points = eng::Object::Create("passingPoint", piece);
  for (size_t i = 0; i < path.size(); ++i) {
    eng::Object::Create("point" + std::to_string(i), points)->SetLocalPosition(path[i]);
  }
  piece->SetActive(false);
}

// A quarter turn to the side `x` (+1 right, -1 left): cells (0,0,0),
// (0,0,1), (x,0,1); the next piece starts at (2x, 0, 1).
std::shared_ptr<eng::Mesh> TurnMesh(float x) {
  auto m = std::make_shared<eng::Mesh>();
  AddTrackCell(*m, {0, 0, 0}, true);
  AddTrackCell(*m, {0, 0, 1}, true);
  AddTrackCell(*m, {x, 0, 1}, false);
  return gimmickShapes::Finish(m);
}

std::vector<eng::Vec3> TurnPath(float x) {
  return {{0, 0, 0},        {0, 0, 0.5f}, {0.15f * x, 0, 0.85f},
          {0.5f * x, 0, 1}, {x, 0, 1},    {1.5f * x, 0, 1}};
}

eng::Object* Build(eng::Object* parent) {
  static const auto straight = [] {
    auto m = std::make_shared<eng::Mesh>();
    AddTrackCell(*m, {0, 0, 0}, true);
    return gimmickShapes::Finish(m);
  }();
  static const auto right = TurnMesh(1), left = TurnMesh(-1);
  static const auto ramp = [] {
    auto m = std::make_shared<eng::Mesh>();
    AddTrackCell(*m, {0, 0, 0}, true);
    gimmickShapes::AddBox(*m, 1, {0, 0.6f, 0.4f}, {0.8f, 0.1f, 0.1f}, kSleeper);
    return gimmickShapes::Finish(m);
  }();
  // An open wooden tub with iron rims, on four wheels on the rails (the
  // track cell's top is at 0.5); a rider stands in it.
  static const auto cart = [] {
    auto m = std::make_shared<eng::Mesh>();
    const eng::Color wood{0.70f, 0.40f, 0.24f}, inner{0.50f, 0.30f, 0.18f},
        iron{0.34f, 0.35f, 0.40f};
    gimmickShapes::AddBevelBox(*m, 0, {0, 0.58f, 0}, {0.66f, 0.06f, 0.8f}, 0.02f, inner);
    for (float x : {-0.34f, 0.34f}) {
      gimmickShapes::AddBevelBox(*m, 0, {x, 0.73f, 0}, {0.07f, 0.3f, 0.88f}, 0.02f, wood);
      gimmickShapes::AddBevelBox(*m, 1, {x, 0.89f, 0}, {0.09f, 0.04f, 0.9f}, 0.01f, iron);
    }
    for (float z : {-0.42f, 0.42f}) {
      gimmickShapes::AddBevelBox(*m, 0, {0, 0.73f, z}, {0.62f, 0.3f, 0.07f}, 0.02f, wood);
      gimmickShapes::AddBevelBox(*m, 1, {0, 0.89f, z}, {0.62f, 0.04f, 0.09f}, 0.01f, iron);
    }
    const auto wheel = eng::Primitives::Cylinder(0.5f, 1, 12);
    for (float x : {-0.36f, 0.36f}) {
      for (float z : {-0.26f, 0.26f}) {
        gimmickShapes::AddSolid(*m, 1, *wheel, {x, 0.6f, z}, {0, 0, 90}, {0.2f, 0.06f, 0.2f},
                                {0.22f, 0.22f, 0.25f});
      }
    }
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_truck", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_truck>();
  eng::Object* truck = eng::Object::Create("truck", o);
  gimmickShapes::Part(eng::Object::Create("collider", truck), "model_truck", cart)
      ->AddComponent<eng::Animator>(gimmickClips::Truck());
  Piece(o, "rail_straight", straight, {{0, 0, 0}}, {{0, 0, 0}, {0, 0, 0.5f}});
  Piece(o, "rail_turnRight", right, {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}, TurnPath(1));
  Piece(o, "rail_turnLeft", left, {{0, 0, 0}, {0, 0, 1}, {-1, 0, 1}}, TurnPath(-1));
  Piece(o, "rail_turnUp", ramp, {{0, 0, 0}}, {});
  Piece(o, "rail_turnDown", ramp, {{0, 0, 0}}, {});
  for (const char* marker : {"startPoint", "goalPoint", "startStation", "goalStation"}) {
    eng::Object::Create(marker, o);
  }
  eng::Object* running = eng::Object::Create("SE_truck", o);
  soundSource::Effect(running, "truckRun");
  running->SetActive(false);
  soundSource::Effect(eng::Object::Create("SE_brake", o), "truckBrake");
  return o;
}

eng::TemplateRegistrar reg(point_truck::kBlockPath, Build);

}  // namespace
