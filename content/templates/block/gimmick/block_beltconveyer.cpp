// "block/gimmick/block_beltconveyer": a belt tile with arrows along its
// travel (+Z of the block), end parts "parts_0" (upstream) and "parts_1"
// (downstream) that each show "connect" towards a belt of the same direction
// or "corner" at the end of a line, the animator states "rotate" and
// "speedDown", and the sound "SE_action".
#include "blocks/gimmick/block_beltconveyer.h"

#include "anim/stateAnimator.h"
#include "blocks/gimmick/point_beltconveyer.h"
#include "core/soundSource.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  static const auto belt = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBox(*m, 0, {0, 0, 0}, {0.96f, 0.96f, 0.8f}, {0.30f, 0.30f, 0.34f});
    for (float z : {-0.25f, 0.15f}) {
      gimmickShapes::AddBox(*m, 1, {0, 0.49f, z}, {0.5f, 0.02f, 0.08f}, {0.95f, 0.85f, 0.30f});
      gimmickShapes::AddBox(*m, 1, {0, 0.49f, z + 0.08f}, {0.2f, 0.02f, 0.08f},
                            {0.95f, 0.85f, 0.30f});
    }
    return gimmickShapes::Finish(m);
  }();
  static const auto connect = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBox(*m, 0, {0, 0, 0}, {0.96f, 0.96f, 0.1f}, {0.30f, 0.30f, 0.34f});
    return gimmickShapes::Finish(m);
  }();
  static const auto corner = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddCylinder(*m, 0, {0, 0, 0}, 0.45f, 0.1f, {0.55f, 0.55f, 0.6f}, 10);
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_beltconveyer", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  auto* block = o->AddComponent<block_beltconveyer>();
  eng::Object* model = gimmickShapes::Part(o, "model", belt);
  block->aniCon =
      stateAnimator::Add(model, std::vector<std::string>{"stay", "rotate", "speedDown"}, "stay");
  for (int i = 0; i < 2; ++i) {
    eng::Object* part = eng::Object::Create("parts_" + std::to_string(i), o);
    part->SetLocalPosition({0, 0, i == 0 ? -0.45f : 0.45f});
    gimmickShapes::Part(part, "connect", connect)->SetActive(false);
    eng::Object* end = gimmickShapes::Part(part, "corner", corner);
    end->SetLocalEulerAngles({0, 0, 90});
  }
  soundSource::Effect(eng::Object::Create("SE_action", o), "belt");
  return o;
}

eng::TemplateRegistrar reg(point_beltconveyer::kBlockPath, Build);

}  // namespace
