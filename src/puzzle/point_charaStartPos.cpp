/*
 * Creates the start-cell block and passes this point's charaID on to it, so the block knows which
 * character to place.
 */
#include "puzzle/point_charaStartPos.h"

#include "engine/core/object.h"
#include "puzzle/block_charaStartPos.h"

void point_charaStartPos::Start() {
  pointName = kPointName;
}

void point_charaStartPos::Fix() {
  CreateBlock(block_charaStartPos::kTemplatePath);
  if (block) {
    if (auto* start = block->GetComponent<block_charaStartPos>()) start->charaID = charaID;
  }
}
