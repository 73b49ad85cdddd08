/*
 * Creates the launcher's block and, if there is one, gives it the point's rotation.
 */
#include "events/point_event_rollingBallPoint.h"

#include "engine/core/object.h"

void point_event_rollingBallPoint::Start() {
  Active_EventTrigger();
  pointName = "event_ballPoint";
}

void point_event_rollingBallPoint::Fix() {
  CreateBlock(kBlockPath);
  if (block) block->SetRotation(object()->rotation());
}
