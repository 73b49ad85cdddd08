// Stage files: point_event_rollingBallPoint (no settings of its own; the
// launcher rolls along the point's facing).
#include "events/point_event_rollingBallPoint.h"

#include "stage/pointClassRegistry.h"

namespace {

pointClassRegistrar reg(
    pointClassBuilder<point_event_rollingBallPoint>("point_event_rollingBallPoint"));

}  // namespace
