// Stage files: point_button gimmickColor=<colour>.
#include "blocks/gimmick/point_button.h"

#include "stage/pointClassRegistry.h"

namespace {

// The string is the key stage files write; renaming the member doesn't change it.
pointClassRegistrar reg(pointClassBuilder<point_button>("point_button")
                            .Color("gimmickColor", &point_button::gimmickColor));

}  // namespace
