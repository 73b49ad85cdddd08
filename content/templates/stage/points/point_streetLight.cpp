// Stage files: point_streetLight designType=<design> facing=<way>.
#include "blocks/terrain/point_streetLight.h"

#include "stage/pointClassRegistry.h"

namespace {

// Just europa at 0 and green at 1; unlike many terrain points, this one has no none or nu entry.
pointClassRegistrar reg(pointClassBuilder<point_streetLight>("point_streetLight")
                            .Enum("designType", &point_streetLight::designType,
                                  {"europa", "green"}));

}  // namespace
