// Stage files: point_manualElevator gimmickColor=<colour> highLength=<cells> firstHighLift=<cells>.
#include "blocks/gimmick/point_manualElevator.h"

#include "stage/pointClassRegistry.h"

namespace {

// Three independent keys: highLength and firstHighLift are stored as given, and nothing at this
// point relates the starting lift to the full height.
pointClassRegistrar reg(pointClassBuilder<point_manualElevator>("point_manualElevator")
                            .Color("gimmickColor", &point_manualElevator::gimmickColor)
                            .Field("highLength", &point_manualElevator::highLength)
                            .Field("firstHighLift", &point_manualElevator::firstHighLift));

}  // namespace
