// "stage/invisibleCollider": fills an empty column below the field so that a
// character walking off the field meets a collider (one cell, no looks).
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "stage/stageCreateManager.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  // Named "collider": the characters treat an object of that name as ground.
  eng::Object* o = eng::Object::Create("collider", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  return o;
}

eng::TemplateRegistrar reg(stageCreateManager::kInvisibleColliderPath, Build);

}  // namespace
