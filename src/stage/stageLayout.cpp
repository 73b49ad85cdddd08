/*
 * Turns a parsed layout into engine objects: a root, a holder below it, an object per named group,
 * and an object with a collider and a point component for each point whose class is registered.
 * Build takes the component from the registry entry, then runs the point's stored settings on it.
 * The holder's manager is added last and receives the layout-wide values.
 */
#include "stage/stageLayout.h"

#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "stage/pointManager.h"
#include "stage/stageEventSetting.h"

eng::Object* stageLayout::Build(eng::Object* parent) const {
  eng::Object* root = eng::Object::Create("stage_" + puzzleCode, parent);
  root->AddComponent<stageEventSetting>()->values = eventSettings;

  eng::Object* holder = eng::Object::Create("pointManager", root);
  for (const Group& group : items) {
    // A nameless group adds no level of its own: its points hang directly on the holder.
    eng::Object* owner = group.name.empty() ? holder : eng::Object::Create(group.name, holder);
    for (const Point& p : group.points) {
      const pointClassRegistry::Entry* entry = pointClassRegistry::Find(p.className);
      if (!entry) continue;  // Parse refuses unknown classes; nothing to build
      eng::Object* o = eng::Object::Create(p.className, owner);
      o->SetLocalPosition(eng::Vec3(p.cell));
      o->SetLocalRotation(FacingRotation(p.facing));
      o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
      pointBase* point = entry->add(*o);
      // The settings write into the component, so they can run only once entry->add has created
      // it.
      for (const auto& apply : p.settings) apply(*point);
      if (p.editOnly) eng::Object::Create("editOnly", o);
    }
  }
  // Added after the points so that its start handler runs after theirs in
  // the same frame: build-only mode builds at once and needs their names.
  auto* manager = holder->AddComponent<pointManager>();
  manager->isCreateOnly = isCreateOnly;
  manager->eventType = static_cast<puzzleManager::EventType>(eventType);
  manager->cameraMode = static_cast<puzzleCamera::mode>(cameraMode);
  manager->defaultClockRotate = defaultClockRotate;
  return root;
}

// Sideways facings turn about y, with right at 90 and left at 270; up and down pitch about x
// instead.
eng::Quat stageLayout::FacingRotation(Facing facing) {
  switch (facing) {
    case Facing::forward:
      return eng::EulerToQuat({0, 0, 0});
    case Facing::back:
      return eng::EulerToQuat({0, 180, 0});
    case Facing::right:
      return eng::EulerToQuat({0, 90, 0});
    case Facing::left:
      return eng::EulerToQuat({0, 270, 0});
    case Facing::up:
      return eng::EulerToQuat({-90, 0, 0});
    case Facing::down:
      return eng::EulerToQuat({90, 0, 0});
  }
  // Reached only by a value outside the enumerators, which then counts as forward.
  return eng::EulerToQuat({0, 0, 0});
}

size_t stageLayout::PointCount() const {
  size_t n = 0;
  for (const Group& g : items) n += g.points.size();
  return n;
}
