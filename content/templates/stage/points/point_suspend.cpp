// Stage files: point_suspend designType=<design> length=<cells>.
#include "blocks/terrain/point_suspend.h"

#include "stage/pointClassRegistry.h"

namespace {

// Here each number equals its position, w00 at 0 up to w06_bronzeLight at 6, so none at 7 must
// move when a design is added before it.
pointClassRegistrar reg(pointClassBuilder<point_suspend>("point_suspend")
                            .Enum("designType", &point_suspend::designType,
                                  {"w00", "w01", "w02", "w03", "w04", "w05", "w06_bronzeLight",
                                   "none"})
                            .Field("length", &point_suspend::length));

}  // namespace
