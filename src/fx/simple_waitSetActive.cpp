/*
 * One routine waits, then sets the target's state; a null target is skipped.
 */
#include "fx/simple_waitSetActive.h"

#include "engine/core/object.h"

void simple_waitSetActive::Start() {
  StartRoutine(CT_Wait());
}

eng::Routine simple_waitSetActive::CT_Wait() {
  co_await eng::Wait(time);
  if (targetObject) targetObject->SetActive(isActive);
}
