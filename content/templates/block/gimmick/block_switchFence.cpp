// "block/gimmick/block_switchFence": a base rail ("const/gimmickColor") and
// the moving bars "moveObject/move/gimmickColor" between the end poles
// "pole_R" and "pole_L", in the circuit colour; the animator of "moveObject"
// plays "open" and "close".
#include "blocks/gimmick/block_switchFence.h"

#include "blocks/gimmick/point_switchFence.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "gimmickClips.h"
#include "gimmickShapes.h"

namespace {

// Builds a fence in two groups: a base rail that stays put, and bars with end poles gathered under
// one animated parent so that they move together. The meshes are made on the first call and
// reused, the pole mesh serving both ends. Collider and block component sit on the root, outside
// the animated branch.
std::shared_ptr<eng::Mesh> Pole() {
  auto m = std::make_shared<eng::Mesh>();
  gimmickShapes::AddBox(*m, 0, {0, -0.05f, 0}, {0.12f, 0.9f, 0.12f}, {0.50f, 0.40f, 0.30f});
  return gimmickShapes::Finish(m);
}

eng::Object* Build(eng::Object* parent) {
  static const auto rail = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBox(*m, 0, {0, -0.45f, 0}, {1.0f, 0.1f, 0.2f}, {1, 1, 1});
    return gimmickShapes::Finish(m);
  }();
  static const auto bars = [] {
    auto m = std::make_shared<eng::Mesh>();
    // The crossbars end at x 0.45, inside the poles, whose inner faces are at 0.46 - 0.06 = 0.40,
    // so no gap shows between them.
    for (float y : {-0.15f, 0.2f}) {
      gimmickShapes::AddBox(*m, 0, {0, y, 0}, {0.9f, 0.08f, 0.06f}, {1, 1, 1});
    }
    for (float x : {-0.22f, 0.0f, 0.22f}) {
      gimmickShapes::AddBox(*m, 0, {x, 0.02f, 0}, {0.06f, 0.7f, 0.06f}, {1, 1, 1});
    }
    return gimmickShapes::Finish(m);
  }();
  static const auto pole = Pole();
  eng::Object* o = eng::Object::Create("block_switchFence", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_switchFence>();
  // Rail and bars share the name "gimmickColor", so only the parent path tells them apart;
  // renaming a parent here changes those paths.
  gimmickShapes::Part(eng::Object::Create("const", o), "gimmickColor", rail);
  eng::Object* moveObject = eng::Object::Create("moveObject", o);
  moveObject->AddComponent<eng::Animator>(gimmickClips::Fence());
  eng::Object* move = eng::Object::Create("move", moveObject);
  gimmickShapes::Part(move, "gimmickColor", bars);
  gimmickShapes::Part(move, "pole_R", pole)->SetLocalPosition({0.46f, 0, 0});
  gimmickShapes::Part(move, "pole_L", pole)->SetLocalPosition({-0.46f, 0, 0});
  return o;
}

eng::TemplateRegistrar reg(point_switchFence::kBlockPath, Build);

}  // namespace
