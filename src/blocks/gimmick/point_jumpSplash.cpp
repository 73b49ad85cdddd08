/*
 * Builds the spring for whiteSalt only; another design gives an empty path, seen by its first
 * character, and creates nothing.
 */
#include "blocks/gimmick/point_jumpSplash.h"

void point_jumpSplash::Start() {
  pointName = "jumpSplash";
  Active_CheckRideOnChara({0, 1, 0}, 0.5f);
}

void point_jumpSplash::Fix() {
  const char* path = BlockPath(designType);
  if (*path) CreateBlock(path);
}

const char* point_jumpSplash::BlockPath(DesignType designType) {
  return designType == whiteSalt ? "block/gimmick/block_jumpSplash_whiteSalt" : "";
}
