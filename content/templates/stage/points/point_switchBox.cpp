// Stage files: point_switchBox gimmickColor=<colour> defaultCondition=anActive|Active.
#include "blocks/gimmick/point_switchBox.h"

#include "stage/pointClassRegistry.h"

namespace {

// Stage files must spell the first state anActive, exactly as listed. It is at 0 and Active at 1,
// so swapping them would invert every box's starting state.
pointClassRegistrar reg(pointClassBuilder<point_switchBox>("point_switchBox")
                            .Color("gimmickColor", &point_switchBox::gimmickColor)
                            .Enum("defaultCondition", &point_switchBox::defaultCondition,
                                  {"anActive", "Active"}));

}  // namespace
