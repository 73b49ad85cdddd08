// The stage's goal piece: bobs in its cell, makes the character who reaches
// it cheer, and is the piece the clear check watches.
#pragma once

#include "puzzle/clearBlockBase.h"

class block_goal_piece : public clearBlockBase {
 public:
  static constexpr const char* kTemplatePath = "block/goal/block_goal_piece";

  eng::Object* pieceObject = nullptr;
  float theta = 0;
  eng::Object* canvasPoint = nullptr;
  eng::Object* angleTarget = nullptr;

  void Start() override;
  void HitChara(puzzleCharaBase* hitCharaScript) override;

 private:
  eng::Routine CT_GoalPiece_Swing();
  eng::Routine CT_CanvasBillboard();
};
