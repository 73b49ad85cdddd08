// Stage files: point_cannon (no settings of its own; shoots along its facing).
#include "blocks/gimmick/point_cannon.h"

#include "stage/pointClassRegistry.h"

namespace {

pointClassRegistrar reg(pointClassBuilder<point_cannon>("point_cannon"));

}  // namespace
