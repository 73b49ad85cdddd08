// Stage files: point_key (no settings of its own).
#include "blocks/gimmick/point_key.h"

#include "stage/pointClassRegistry.h"

namespace {

pointClassRegistrar reg(pointClassBuilder<point_key>("point_key"));

}  // namespace
