// Stage files: point_ice (no settings of its own).
#include "blocks/gimmick/point_ice.h"

#include "stage/pointClassRegistry.h"

namespace {
pointClassRegistrar reg(pointClassBuilder<point_ice>("point_ice"));
}
