/*
 * Sets up the point's name and near-character check, then builds the ball for its design; a design
 * with an empty path creates nothing.
 */
#include "blocks/gimmick/point_ball.h"

#include "blocks/gimmick/block_ball.h"
#include "engine/core/object.h"

void point_ball::Start() {
  pointName = "ball";
  Active_CheckNearChara(1.2f, {0, -0.3f, 0});
}

void point_ball::Fix() {
  const char* path = BlockPath(designType);
  if (!*path) return;
  CreateBlock(path);
  // The kind is set only when the block exists and carries a block_ball.
  if (auto* ball = block ? block->GetComponent<block_ball>() : nullptr) {
    ball->ballType = ballType == nuts ? block_ball::nuts : block_ball::ball;
  }
}

const char* point_ball::BlockPath(type designType) {
  switch (designType) {
    case orangeRock:
      return "block/gimmick/block_ball_orangeRock";
    case donguriNuts:
      return "block/gimmick/block_ball_donguriNuts";
    case nu:
      break;
  }
  return "";
}
