// Placement point of a conveyor belt tile; its travel direction comes from
// the point's yaw, and only belts of the same direction connect.
#pragma once

#include "stage/pointBase.h"

class point_beltconveyer : public pointBase {
 public:
  static constexpr char kBlockPath[] = "block/gimmick/block_beltconveyer";
  enum direction { right = 0, left = 1, forward = 2, back = 3 };
  static const char* const kDirectionNames[4];

  direction directionVec = forward;

  void Start() override;
  void Fix() override;
  // right for a yaw strictly between 80 and 100 degrees, back 170-190,
  // left 260-280, forward otherwise.
  static direction DirectionOfYaw(float yawDegrees);
};
