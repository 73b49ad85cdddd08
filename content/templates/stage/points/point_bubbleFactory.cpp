// Stage files: point_bubbleFactory (no settings of its own).
#include "blocks/gimmick/point_bubbleFactory.h"

#include "stage/pointClassRegistry.h"

namespace {
pointClassRegistrar reg(pointClassBuilder<point_bubbleFactory>("point_bubbleFactory"));
}
