/*
 * Start launches one routine that waits out both delays, then destroys or deactivates the object
 * by `type`.
 */
#include "fx/simple_timeLimit.h"

#include "engine/core/object.h"

void simple_timeLimit::Start() {
  StartRoutine(CT_TimeLimit());
}

eng::Routine simple_timeLimit::CT_TimeLimit() {
  co_await eng::Wait(timeLimit);
  co_await eng::Wait(2);
  if (type == destroyObject) {
    eng::Destroy(object());
  } else {
    object()->SetActive(false);
  }
}
