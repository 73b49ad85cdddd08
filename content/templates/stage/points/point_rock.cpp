// Stage files: point_rock designType=<design>.
#include "blocks/terrain/point_rock.h"

#include "stage/pointClassRegistry.h"

namespace {

// Number and position agree up to w03_orangePolie at 3; the second w03 design takes 4, so
// w04_indigoRock is at 5 and w999_starShip at 8.
pointClassRegistrar reg(pointClassBuilder<point_rock>("point_rock")
                            .Enum("designType", &point_rock::designType,
                                  {"w00_purpleRock", "w01_greenRock", "w02_greenWhiteRock",
                                   "w03_orangePolie", "w03_orangePolie2", "w04_indigoRock",
                                   "w05_cobaltSango", "w06_bronzeCrystal", "w999_starShip"}));

}  // namespace
