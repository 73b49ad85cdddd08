// Stage files: point_ball designType=orangeRock|donguriNuts|nu ballType=ball|nuts.
#include "blocks/gimmick/point_ball.h"

#include "stage/pointClassRegistry.h"

namespace {
// The names come without enumerator values, so a name's place ties it to one: orangeRock 0,
// donguriNuts 1, nu 2; ball 0, nuts 1.
pointClassRegistrar reg(pointClassBuilder<point_ball>("point_ball")
                            .Enum("designType", &point_ball::designType,
                                  {"orangeRock", "donguriNuts", "nu"})
                            .Enum("ballType", &point_ball::ballType, {"ball", "nuts"}));
}
