/*
 * Names the point and requests a ride-on check with zero offset.
 */
#include "blocks/gimmick/point_waterButton.h"

void point_waterButton::Start() {
  pointName = "waterButton";
  Active_CheckRideOnChara({0, 0, 0}, 0.5f);
}
