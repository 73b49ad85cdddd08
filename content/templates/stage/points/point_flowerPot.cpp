// Stage files: point_flowerPot designType_Flower=orange|nu designType_Pot=brownWood|nu.
#include "blocks/gimmick/point_flowerPot.h"

#include "stage/pointClassRegistry.h"

namespace {
// Each key has its own list, so the two choices are independent: nu is at 1 in both, but means the
// flower in one and the pot in the other.
pointClassRegistrar reg(pointClassBuilder<point_flowerPot>("point_flowerPot")
                            .Enum("designType_Flower", &point_flowerPot::designType_Flower,
                                  {"orange", "nu"})
                            .Enum("designType_Pot", &point_flowerPot::designType_Pot,
                                  {"brownWood", "nu"}));
}
