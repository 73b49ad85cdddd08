// Stage files: point_plate plateType=<design>.
#include "blocks/terrain/point_plate.h"

#include "stage/pointClassRegistry.h"

namespace {

// The prefixes don't give the position: w01_rock_rectRock is at 3, w00_rock_purpleRock at 4 and
// w02_ at 5. Names ending in an underscore are complete keys and must be written so.
pointClassRegistrar reg(pointClassBuilder<point_plate>("point_plate")
                            .Enum("plateType", &point_plate::plateType,
                                  {"rock_purpleDream", "sandPlate", "flower", "w01_rock_rectRock",
                                   "w00_rock_purpleRock", "w02_", "w03_orangeKaseki",
                                   "w04_indigoRock", "w05_cobaltKaigara", "w06_",
                                   "w07_spaceDustCube"}));

}  // namespace
