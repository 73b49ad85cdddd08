// Stage files: point_grassPole designType=<design>, on the ground cell it grows from.
#include "blocks/terrain/point_grassPole.h"

#include "stage/pointClassRegistry.h"

namespace {

// Several designs share a prefix, so position and number part ways early: w03_a is at 3, w03_b at
// 4, and w04_indigoGrass at 5. The last, none, is at 13. Add or move names only together with the
// enum.
pointClassRegistrar reg(pointClassBuilder<point_grassPole>("point_grassPole")
                            .Enum("designType", &point_grassPole::designType,
                                  {"w00_purpleDreamGrass", "w01_greenGrass4",
                                   "w02_whiteGreenZenmai", "w03_a", "w03_b", "w04_indigoGrass",
                                   "w04_indigoCurveGrassPurple", "w04_indigoLeafGrass",
                                   "w05_cobaltWakame_green", "w05_cobaltWakame_pink",
                                   "w05_cobaltWakame_blue", "w06_", "w07_spaceDust", "none"}));

}  // namespace
