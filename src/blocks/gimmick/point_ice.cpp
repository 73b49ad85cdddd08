#include "blocks/gimmick/point_ice.h"

void point_ice::Start() {
  pointName = "ice";
  Active_CheckConnection();
  // Radius 0.1: a character counts as on the ice only once its step has ended.
  Active_CheckRideOnChara({0, 1, 0}, 0.1f);
}
