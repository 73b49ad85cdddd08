#include "story/storyCast_chara.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"

void storyCast_chara::Start() {
  if (!aniCon) aniCon = object()->GetComponentInChildren<eng::Animator>(true);
  BaseStart();
}

void storyCast_chara::Update() {
  const bool run = isMoving() && moveSpeed[0] < kWalkSpeedLimit;
  if (run == running_ || !aniCon) return;
  running_ = run;
  // The character animations' own names: "isRun" with state "run", back by "stay".
  aniCon->SetBool("isRun", run);
  if (run) {
    aniCon->Play("run");
  } else {
    aniCon->SetTrigger("stay");
  }
}
