// Stage files: point_chainTree designType=<design> treeSize=<segments>.
#include "blocks/terrain/point_chainTree.h"

#include "stage/pointClassRegistry.h"

namespace {

// Not in number order: w05_cobaltYashi is at 0 and w04_indigoTree at 1. Sorting the names would
// swap the two designs.
pointClassRegistrar reg(pointClassBuilder<point_chainTree>("point_chainTree")
                            .Enum("designType", &point_chainTree::designType,
                                  {"w05_cobaltYashi", "w04_indigoTree", "none"})
                            .Field("treeSize", &point_chainTree::treeSize));

}  // namespace
