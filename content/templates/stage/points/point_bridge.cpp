// Stage files: point_bridge designType=<design> facing=<way along the bridge>.
#include "blocks/terrain/point_bridge.h"

#include "stage/pointClassRegistry.h"

namespace {

// Positions match the numbered prefixes, with jungleWood filling 4 and mineWood 6; nu closes the
// list at 8. Inserting a name midway would shift every later design.
pointClassRegistrar reg(pointClassBuilder<point_bridge>("point_bridge")
                            .Enum("designType", &point_bridge::designType,
                                  {"w00_purpleWood", "w01_woodLog", "w02_tsutaTsuribashi",
                                   "w03_woodPile", "jungleWood", "w05_cobaltWoodLog", "mineWood",
                                   "w07_spaceDust", "nu"}));

}  // namespace
