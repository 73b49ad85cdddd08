// Stage files: point_lineGrass grassColor=purple|green, on the ground cell.
#include "blocks/terrain/point_lineGrass.h"

#include "stage/pointClassRegistry.h"

namespace {

pointClassRegistrar reg(pointClassBuilder<point_lineGrass>("point_lineGrass")
                            .Enum("grassColor", &point_lineGrass::grassColor, {"purple", "green"}));

}  // namespace
