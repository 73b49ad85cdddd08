/*
 * Names the point, then requests its turn-start and ride-on checks.
 */
#include "blocks/gimmick/point_boro.h"

void point_boro::Start() {
  pointName = "boro";
  Active_CheckTurnStart();
  Active_CheckRideOnChara({0, 1, 0}, 0.5f);
}
