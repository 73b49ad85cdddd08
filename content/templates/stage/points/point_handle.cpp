// Stage files: point_handle gimmickColor=<colour>.
#include "blocks/gimmick/point_handle.h"

#include "stage/pointClassRegistry.h"

namespace {

// Stage files depend on this key's spelling, whatever the member is called in the class.
pointClassRegistrar reg(pointClassBuilder<point_handle>("point_handle")
                            .Color("gimmickColor", &point_handle::gimmickColor));

}  // namespace
