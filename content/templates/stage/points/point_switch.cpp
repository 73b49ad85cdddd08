// Stage files: point_switch gimmickColor=<colour>.
#include "blocks/gimmick/point_switch.h"

#include "stage/pointClassRegistry.h"

namespace {

// Files that set gimmickColor rely on this exact key, so keep it when renaming the member.
pointClassRegistrar reg(pointClassBuilder<point_switch>("point_switch")
                            .Color("gimmickColor", &point_switch::gimmickColor));

}  // namespace
