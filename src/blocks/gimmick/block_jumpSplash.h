// Jump splash: a spring that throws the character standing on it one cell
// further along its facing, up onto whatever column stands there.
#pragma once

#include "blocks/gimmick/blockBase.h"

namespace eng {
class Animator;
}
class puzzleCharaBase;

class block_jumpSplash : public blockBase {
 public:
  eng::Object* effect_splash = nullptr;
  eng::Animator* aniCon = nullptr;
  eng::Vec3 jumpToPos{0, 0, 0};
  bool isRunning = false;
  eng::Vec3 anim_moveToPos{0, 0, 0};
  float anim_moveSpeed = 0;
  eng::Object* charaObject = nullptr;
  puzzleCharaBase* charaScript = nullptr;

  void Start() override;
  void Base_OnChara_Stay() override;
  void TurnState(turnStateIo& io) override;
  bool ReadsCharaFacing() const override { return true; }

  eng::Routine CT_Jump();

 private:
  eng::RoutineHandle jump_;
  // Landing cell: on top of the highest thing in the column one cell ahead.
  eng::Vec3 FindJumpToPos(eng::Vec3 facing);
  // Moves the character towards anim_moveToPos by at most `step`; true once within 0.05.
  bool MoveCharaTowards(float step);
};
