// Stage files: point_switchBridge color=<colour> defaultIsOn=<bool>.
#include "blocks/gimmick/point_switchBridge.h"

#include "stage/pointClassRegistry.h"

namespace {

// The colour key is plain `color` here, not the gimmickColor that point_switch and point_button
// use; stage files must follow that difference.
pointClassRegistrar reg(pointClassBuilder<point_switchBridge>("point_switchBridge")
                            .Color("color", &point_switchBridge::color)
                            .Field("defaultIsOn", &point_switchBridge::defaultIsOn));

}  // namespace
