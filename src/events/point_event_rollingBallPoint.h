// Placement point of a rolling-ball launcher; the launcher faces the point's forward.
#pragma once

#include "stage/pointBase.h"

class point_event_rollingBallPoint : public pointBase {
 public:
  static inline const char* kBlockPath = "block/event/block_event_rollingBallPoint";

  void Start() override;
  void Fix() override;
};
