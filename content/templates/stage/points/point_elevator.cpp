// Stage files: point_elevator gimmickColor=<colour> highLength=<cells>.
#include "blocks/gimmick/point_elevator.h"

#include "stage/pointClassRegistry.h"

namespace {

// Colour and height are separate keys; the colour goes through Color, which takes names, the
// height through the plain Field.
pointClassRegistrar reg(pointClassBuilder<point_elevator>("point_elevator")
                            .Color("gimmickColor", &point_elevator::gimmickColor)
                            .Field("highLength", &point_elevator::highLength));

}  // namespace
