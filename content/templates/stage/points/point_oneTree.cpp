// Stage files: point_oneTree designType=jungleTree scaleMin=F scaleMax=F randomRotate=B.
#include "blocks/terrain/point_oneTree.h"

#include "stage/pointClassRegistry.h"

namespace {

// Settings are matched by key, so scaleMax standing before scaleMin here doesn't bind the order in
// a stage file. For designType the place counts: jungleTree 0, none 1.
pointClassRegistrar reg(pointClassBuilder<point_oneTree>("point_oneTree")
                            .Enum("designType", &point_oneTree::designType, {"jungleTree", "none"})
                            .Field("scaleMax", &point_oneTree::scaleMax)
                            .Field("scaleMin", &point_oneTree::scaleMin)
                            .Field("randomRotate", &point_oneTree::randomRotate));

}  // namespace
