// Stage files: point_flower designType=<design>, on the ground cell it grows from.
#include "blocks/terrain/point_flower.h"

#include "stage/pointClassRegistry.h"

namespace {

pointClassRegistrar reg(pointClassBuilder<point_flower>("point_flower")
                            .Enum("designType", &point_flower::designType,
                                  {"w00_purpleTanpopo", "w01_x", "w02_x", "w03_orangeIne",
                                   "w05_hibiscus_red", "w04_indigoRafflesia", "w05_hibiscus_yellow",
                                   "purpleBerry", "w06_", "w07_spaceDust", "_none"}));

}  // namespace
