// Stage files: point_water designType=w05_cobaltGreenOcean|w02_rainyLake|none
// inWaterObjectType=none|kumanomi_orange waterTopPoint=N waterLevelPoint=N
// floatObject=none|floatWood. The bottom is the point's own height.
#include "blocks/gimmick/point_water.h"

#include "stage/pointClassRegistry.h"

namespace {
// Constructing this object registers the class. The two water heights are plain fields, while the
// three choices accept only the listed spellings. "none" comes last for designType but first for
// the other two, so don't assume a shared position when editing the lists.
pointClassRegistrar reg(pointClassBuilder<point_water>("point_water")
                            .Enum("designType", &point_water::designType,
                                  {"w05_cobaltGreenOcean", "w02_rainyLake", "none"})
                            .Enum("inWaterObjectType", &point_water::inWaterObjectType,
                                  {"none", "kumanomi_orange"})
                            .Field("waterTopPoint", &point_water::waterTopPoint)
                            .Field("waterLevelPoint", &point_water::waterLevelPoint)
                            .Enum("floatObject", &point_water::floatObject, {"none", "floatWood"}));
}
