// Stage files: point_lockBox (no settings of its own).
#include "blocks/gimmick/point_lockBox.h"

#include "stage/pointClassRegistry.h"

namespace {

pointClassRegistrar reg(pointClassBuilder<point_lockBox>("point_lockBox"));

}  // namespace
