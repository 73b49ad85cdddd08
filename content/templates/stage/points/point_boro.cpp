// Stage files: point_boro designType=yellowSand|nu.
#include "blocks/gimmick/point_boro.h"

#include "stage/pointClassRegistry.h"

namespace {
// List order must follow the enum's order: yellowSand is at 0, nu at 1.
pointClassRegistrar reg(pointClassBuilder<point_boro>("point_boro")
                            .Enum("designType", &point_boro::designType, {"yellowSand", "nu"}));
}
