// Stage files: point_truck rail=<piece>,<piece>,... (straight, turnRight, turnLeft, turnUp,
// turnDown).
#include "blocks/gimmick/point_truck.h"

#include "stage/pointClassRegistry.h"

namespace {

std::vector<std::string> RailNames() {
  return {std::begin(block_truck::kRailTypeNames), std::end(block_truck::kRailTypeNames)};
}

pointClassRegistrar reg(pointClassBuilder<point_truck>("point_truck")
                            .EnumList("rail", &point_truck::rail, RailNames()));

}  // namespace
