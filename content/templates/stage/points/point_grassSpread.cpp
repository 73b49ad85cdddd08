// Stage files: point_grassSpread designType=<design> [minSize maxSize minRange
// maxRange createCount], on the ground cell; the sizes, ranges and count are
// used by the designs that take the point's own.
#include "blocks/terrain/point_grassSpread.h"

#include "stage/pointClassRegistry.h"

namespace {

pointClassRegistrar reg(pointClassBuilder<point_grassSpread>("point_grassSpread")
                            .Enum("designType", &point_grassSpread::designType,
                                  {"w01_popGreen", "w01_greenLawn", "w01_greenForestFlower",
                                   "w00_purpleBerry", "w00_a", "w00_b", "w02_whiteGreenGrass",
                                   "w02_whiteGreenRock", "greenLightMiniMash", "w03_orangeMiniPole",
                                   "w03_orangeGrass", "w04_indigoGrass", "w05_cobaltWakame",
                                   "w05_cobaltGrass_cobaltBlue", "w05_cobaltGrass_cobaltPink",
                                   "w06_bronzeGrass", "w06_bronzeRock"})
                            .Field("minSize", &point_grassSpread::minSize)
                            .Field("maxSize", &point_grassSpread::maxSize)
                            .Field("minRange", &point_grassSpread::minRange)
                            .Field("maxRange", &point_grassSpread::maxRange)
                            .Field("createCount", &point_grassSpread::createCount));

}  // namespace
