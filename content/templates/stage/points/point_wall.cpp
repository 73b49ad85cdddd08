// Stage files: point_wall designType=<design> facing=<way out of the wall>.
#include "blocks/terrain/point_wall.h"

#include "stage/pointClassRegistry.h"

namespace {

// The registrar's constructor does the work while statics are initialised, so nothing calls it by
// name. Stage files spell designType with these strings, so renaming one breaks the stages that
// use it.
pointClassRegistrar reg(pointClassBuilder<point_wall>("point_wall")
                            .Enum("designType", &point_wall::designType,
                                  {"purpleTsuta", "w01_", "w02_", "w03_", "w03_sandfall",
                                   "w03_orangeKaseki", "w04_indigoRope_up", "w04_indigoRope_down",
                                   "w05_cobaltStarFish", "w06_bronzeGear", "w07_spaceDustCube",
                                   "none"}));

}  // namespace
