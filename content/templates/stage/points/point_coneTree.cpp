// Stage files: point_coneTree treeType=<design> treeSize=<tiers>.
#include "blocks/terrain/point_coneTree.h"

#include "stage/pointClassRegistry.h"

namespace {

// The design key here is treeType, not designType as for most terrain points. none is at 3, so a
// name added before it moves it.
pointClassRegistrar reg(pointClassBuilder<point_coneTree>("point_coneTree")
                            .Enum("treeType", &point_coneTree::treeType,
                                  {"w00_purpleBerry", "w01_popGreen", "skyblue", "none"})
                            .Field("treeSize", &point_coneTree::treeSize));

}  // namespace
