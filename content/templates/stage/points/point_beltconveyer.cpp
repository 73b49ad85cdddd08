// Stage files: point_beltconveyer (direction from its facing).
#include "blocks/gimmick/point_beltconveyer.h"

#include "stage/pointClassRegistry.h"

namespace {

pointClassRegistrar reg(pointClassBuilder<point_beltconveyer>("point_beltconveyer"));

}  // namespace
