// Stage files: point_goalPiece (no settings of its own).
#include "puzzle/point_goalPiece.h"

#include "stage/pointClassRegistry.h"

namespace {

pointClassRegistrar reg(pointClassBuilder<point_goalPiece>("point_goalPiece"));

}  // namespace
