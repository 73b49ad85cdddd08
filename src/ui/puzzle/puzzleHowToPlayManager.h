// The first stages' hints: arrows that point at the move pad and an overlay
// for the camera drag on stage 0, and the pointer at the character-change
// button on stage 1. Each hint goes away once the player has done its action.
#pragma once

#include <array>

#include "engine/core/component.h"

class puzzleHowToPlayManager : public eng::Component {
 public:
  eng::Object* htp_charaMove = nullptr;
  eng::Object* htp_cameraRotate = nullptr;
  eng::Object* htp_charaChange = nullptr;
  eng::Object* charaChangeButton = nullptr;
  eng::Object* charaChangeButtonVec = nullptr;
  std::array<eng::Object*, 4> moveButton{};
  std::array<eng::Object*, 4> htp_moveButtonVec{};

  // Seconds a hint stays at most.
  static constexpr float hintTime = 8.0f;

  void Start() override;
  // Starts the character-change hint.
  void OpenHowToPlayStage1();

 private:
  eng::Routine CT_FollowMoveButtons();
  eng::Routine CT_Stage0Hints();
  eng::Routine CT_CharaChangeHint();
};
