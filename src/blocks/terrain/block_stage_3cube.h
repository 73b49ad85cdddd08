// Terrain block with plain top/middle/bottom variants: solid ground that keeps
// the variant matching its column and shows some free-face decorations.
#pragma once

#include "blocks/gimmick/blockBase.h"

namespace eng {
class Object;
}

class block_stage_3cube : public blockBase {
 public:
  enum type { top = 0, middle = 1, bottom = 2 };

  eng::Object* useBlock = nullptr;
  type cubeType = top;

  void Start() override;
  // Keeps "top", "middle" or "bottom" after the same terrain above and below.
  void PartsSetActive();
  static type Variant(bool sameUp, bool sameDown);
  // Children "sub_<direction>" of `block`: hidden, then each direction with no
  // neighbour point shows its own with chance 0.3, its "object" turned at random.
  static void SubSetActive(eng::Object* block, const pointBase* owner);
};
