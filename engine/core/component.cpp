/*
 * Turns enabling and disabling into OnEnable and OnDisable calls while the object is active in the
 * hierarchy, and passes routine calls to the scene's routines with the component as owner.
 */
#include "engine/core/component.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace eng {

void Component::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (destroyed_ || !object_->activeInHierarchy()) return;
  if (on) object_->scene()->Wake(this);
  // live_ changes before the callback, so an OnEnable that disables its component still gets its
  // OnDisable.
  if (on && !live_) {
    live_ = true;
    OnEnable();
  } else if (!on && live_) {
    live_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return object_->scene()->routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle h) {
  object_->scene()->routines().Stop(h);
}

void Component::StopAllRoutines() {
  object_->scene()->routines().StopAll(this);
}

bool Component::IsRoutineRunning(RoutineHandle h) const {
  return object_->scene()->routines().IsRunning(h);
}

}  // namespace eng
