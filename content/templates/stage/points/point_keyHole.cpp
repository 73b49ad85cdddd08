// Stage files: point_keyHole gimmickColor=<colour>.
#include "blocks/gimmick/point_keyHole.h"

#include "stage/pointClassRegistry.h"

namespace {

// The key is bound to the member by pointer, so a change of the member's type reaches here too.
pointClassRegistrar reg(pointClassBuilder<point_keyHole>("point_keyHole")
                            .Color("gimmickColor", &point_keyHole::gimmickColor));

}  // namespace
