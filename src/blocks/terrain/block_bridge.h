// A bridge plank laid along its forward way; the end pieces "model/unConnect_R"
// (behind) and "model/unConnect_L" (ahead) show where no bridge follows.
#pragma once

#include "blocks/gimmick/blockBase.h"

class block_bridge : public blockBase {
 public:
  void Start() override;
};
