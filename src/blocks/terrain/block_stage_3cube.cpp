#include "blocks/terrain/block_stage_3cube.h"

#include "engine/core/object.h"
#include "stage/pointBase.h"

void block_stage_3cube::Start() {
  BaseStart();
  canPass = false;
  PartsSetActive();
}

void block_stage_3cube::PartsSetActive() {
  const bool up = pointOwner && pointOwner->pointName_up == pointOwner->pointName;
  const bool down = pointOwner && pointOwner->pointName_down == pointOwner->pointName;
  cubeType = !up ? top : (down ? middle : bottom);
  const char* const names[] = {"top", "middle", "bottom"};
  for (int i = 0; i < 3; ++i) {
    eng::Object* variant = object()->FindChild(names[i]);
    if (!variant) continue;
    if (i == cubeType) {
      variant->SetActive(true);
      useBlock = variant;
    } else {
      eng::Destroy(variant);
    }
  }
}
