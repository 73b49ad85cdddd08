/*
 * Sets canPass and, given more than one child, picks one to show.
 */
#include "blocks/terrain/block_plate.h"

#include "blocks/terrain/decoPieces.h"
#include "engine/core/object.h"

void block_plate::Start() {
  BaseStart();
  canPass = true;
  if (object()->childCount() > 1) decoPieces::ShowOneChild(object());
}
