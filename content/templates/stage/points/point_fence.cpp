// Stage files: point_fence designType=<design> facing=<way>; the fence's side
// (forwardType) comes from the facing.
#include "blocks/terrain/point_fence.h"

#include "stage/pointClassRegistry.h"

namespace {

pointClassRegistrar reg(pointClassBuilder<point_fence>("point_fence")
                            .Enum("designType", &point_fence::designType,
                                  {"rome", "w01_brownWood", "w01_miniBrownWood", "w02_skyBlueTsuta",
                                   "w03_miniSand", "w04_miniWood", "w05_cobaltMiniFence",
                                   "w06_bronzeWood", "nu"}));

}  // namespace
