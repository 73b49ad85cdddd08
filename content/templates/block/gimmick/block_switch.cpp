// "block/gimmickOperator/block_switch": a bevelled stone stand
// ("model_switch/dai", its top plate and arc guide in slot 1 take the
// circuit colour) with a wooden lever and cream knob ("gimmickSwitchLever")
// that throws to either side, and the sounds "SE_R" and "SE_L".
#include "blocks/gimmick/block_switch.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "blocks/gimmick/point_switch.h"
#include "core/soundSource.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  static const auto dai = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBevelBox(*m, 0, {0, -0.3f, 0}, {0.78f, 0.4f, 0.78f}, 0.06f,
                               {0.80f, 0.77f, 0.72f});
    gimmickShapes::AddBevelBox(*m, 0, {0, -0.47f, 0}, {0.88f, 0.06f, 0.88f}, 0.02f,
                               {0.62f, 0.60f, 0.58f});
    gimmickShapes::AddBevelBox(*m, 1, {0, -0.085f, 0}, {0.7f, 0.05f, 0.7f}, 0.02f, {1, 1, 1});
    // The arc the lever travels along, from one side to the other.
    const auto bead = eng::Primitives::Sphere(0.5f, 10);
    for (int i = 0; i <= 6; ++i) {
      const float a = glm::radians(-45.0f + 15.0f * static_cast<float>(i));
      gimmickShapes::AddSolid(*m, 1, *bead,
                              {std::sin(a) * 0.3f, -0.06f + std::cos(a) * 0.08f, 0.3f}, {},
                              eng::Vec3(0.07f), {1, 1, 1});
    }
    return gimmickShapes::Finish(m);
  }();
  static const auto lever = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddSolid(*m, 0, *eng::Primitives::Cylinder(0.5f, 1, 10), {0, 0.2f, 0}, {},
                            {0.09f, 0.44f, 0.09f}, {0.55f, 0.38f, 0.24f});
    gimmickShapes::AddSolid(*m, 0, *eng::Primitives::Sphere(0.5f, 12), {0, 0, 0}, {},
                            {0.18f, 0.1f, 0.18f}, {0.40f, 0.30f, 0.22f});
    gimmickShapes::AddSolid(*m, 1, *eng::Primitives::Sphere(0.5f, 14), {0, 0.45f, 0}, {},
                            eng::Vec3(0.2f), {1.0f, 0.95f, 0.86f});
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_switch", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_switch>();
  eng::Object* model = eng::Object::Create("model_switch", o);
  gimmickShapes::Part(model, "dai", dai);
  gimmickShapes::Part(o, "gimmickSwitchLever", lever)->SetLocalPosition({0, -0.1f, 0});
  soundSource::Effect(eng::Object::Create("SE_R", o), "leverR");
  soundSource::Effect(eng::Object::Create("SE_L", o), "leverL");
  return o;
}

eng::TemplateRegistrar reg(point_switch::kBlockPath, Build);

}  // namespace
