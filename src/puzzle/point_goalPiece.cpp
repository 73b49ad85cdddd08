/*
 * Names this placement point and creates the goal piece block for it.
 */
#include "puzzle/point_goalPiece.h"

#include "puzzle/block_goal_piece.h"

void point_goalPiece::Start() {
  pointName = "goalPiece";
}

void point_goalPiece::Fix() {
  CreateBlock(block_goal_piece::kTemplatePath);
}
