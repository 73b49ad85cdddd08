// Stage files: point_switchFence color=<colour> defaultIsOpen=<bool> designType=bronzeMine|nu.
#include "blocks/gimmick/point_switchFence.h"

#include "stage/pointClassRegistry.h"

namespace {

// As with point_switchBridge the colour key is `color`, but the starting state is defaultIsOpen
// instead of defaultIsOn. bronzeMine is at 0 and nu at 1.
pointClassRegistrar reg(pointClassBuilder<point_switchFence>("point_switchFence")
                            .Color("color", &point_switchFence::color)
                            .Field("defaultIsOpen", &point_switchFence::defaultIsOpen)
                            .Enum("designType", &point_switchFence::designType,
                                  {"bronzeMine", "nu"}));

}  // namespace
