#include "blocks/gimmick/point_bubbleFactory.h"

void point_bubbleFactory::Start() {
  // The factory answers to the crumbling floor's kind name; nothing tells the two apart by name.
  pointName = "boro";
  Active_CheckRideOnChara({0, 0, 0}, 0.8f);
}
