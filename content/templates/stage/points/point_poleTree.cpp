// Stage files: point_poleTree designType=<design> highLength=<cells>.
#include "blocks/terrain/point_poleTree.h"

#include "stage/pointClassRegistry.h"

namespace {

// The list mixes themes: w00_purpleDream is at 5, after w04_jungleGreen at 4, and the bare w04 is
// a separate entry at 7. Tidying the order would give existing stages other trees.
pointClassRegistrar reg(pointClassBuilder<point_poleTree>("point_poleTree")
                            .Enum("designType", &point_poleTree::designType,
                                  {"w01_brownWood", "greenLeafBall", "w02_skyblueTsuta",
                                   "w03_orangeRock", "w04_jungleGreen", "w00_purpleDream",
                                   "w03_orangePolieTree", "w04", "w05_cobaltWood", "w06_bronzePole",
                                   "none"})
                            .Field("highLength", &point_poleTree::highLength));

}  // namespace
