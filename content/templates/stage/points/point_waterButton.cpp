// Stage files: point_waterButton (no settings; the level is the button's height - 1).
#include "blocks/gimmick/point_waterButton.h"

#include "stage/pointClassRegistry.h"

namespace {
pointClassRegistrar reg(pointClassBuilder<point_waterButton>("point_waterButton"));
}
