// "block/gimmick/block_beltconveyer": a belt tile with arrows along its
// travel (+Z of the block), end parts "parts_0" (upstream) and "parts_1"
// (downstream) that each show "connect" towards a belt of the same direction
// or "corner" at the end of a line, the animator states "rotate" and
// "speedDown", and the sound "SE_action".
#include "blocks/gimmick/block_beltconveyer.h"

#include "blocks/gimmick/point_beltconveyer.h"
#include "core/soundSource.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"
#include "gimmickClips.h"
#include "gimmickShapes.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  static const auto belt = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBevelBox(*m, 0, {0, 0, 0}, {0.96f, 0.96f, 0.8f}, 0.04f,
                               {0.30f, 0.30f, 0.34f});
    gimmickShapes::AddBox(*m, 1, {0, 0.485f, 0}, {0.8f, 0.01f, 0.78f}, {0.18f, 0.18f, 0.2f});
    return gimmickShapes::Finish(m);
  }();
  // Chevrons along the travel; the animator glides them while the belt runs.
  static const auto arrows = [] {
    auto m = std::make_shared<eng::Mesh>();
    for (float z : {-0.25f, 0.15f}) {
      for (float side : {-1.0f, 1.0f}) {
        gimmickShapes::AddSolid(*m, 0, *eng::Primitives::BevelBox(eng::Vec3(1), 0.2f),
                                {side * 0.1f, 0.495f, z}, {0, side * 45, 0}, {0.3f, 0.02f, 0.08f},
                                {0.98f, 0.84f, 0.28f});
      }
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
  gimmickShapes::Part(model, "arrows", arrows);
  block->aniCon = model->AddComponent<eng::Animator>(gimmickClips::Belt());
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
