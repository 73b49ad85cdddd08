// Stage files: point_charaStartPos charaID=<n>.
#include "puzzle/point_charaStartPos.h"

#include "stage/pointClassRegistry.h"

namespace {

// The member pointer's type decides how charaID is read, as no type is named here.
pointClassRegistrar reg(pointClassBuilder<point_charaStartPos>("point_charaStartPos")
                            .Field("charaID", &point_charaStartPos::charaID));

}  // namespace
