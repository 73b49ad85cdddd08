// Stage files: point_jumpSplash designType=whiteSalt|nu.
#include "blocks/gimmick/point_jumpSplash.h"

#include "stage/pointClassRegistry.h"

namespace {
// Two places only: whiteSalt at 0 and nu at 1, in step with the enum's own order.
pointClassRegistrar reg(pointClassBuilder<point_jumpSplash>("point_jumpSplash")
                            .Enum("designType", &point_jumpSplash::designType,
                                  {"whiteSalt", "nu"}));
}
