// Stage files: point_subPole designType=<design> highLength=<cells> facing=<way>.
#include "blocks/terrain/point_subPole.h"

#include "stage/pointClassRegistry.h"

namespace {

// mineWoodPole is at 0, the pole with rail at 1, the rail-only design at 2 and none at 3; the
// order has to follow the enum.
pointClassRegistrar reg(pointClassBuilder<point_subPole>("point_subPole")
                            .Enum("designType", &point_subPole::designType,
                                  {"mineWoodPole", "w06_mineWoodPoleRail",
                                   "w06_mineWoodPoleRailOnly", "none"})
                            .Field("highLength", &point_subPole::highLength));

}  // namespace
