#include "blocks/gimmick/point_flowerPot.h"

void point_flowerPot::Fix() {
  CreateBlock(kBlockPath);
}
