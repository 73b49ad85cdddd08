// The effect object that follows a character: particles and sounds of its
// children, and the on-screen status overlay (bubble and water counters,
// high-drop warning, key mark, operated-character mark).
#pragma once

#include <string>

#include "engine/core/component.h"

class puzzleCharaCanvasEffect;

class puzzleCharaEffect : public eng::Component {
 public:
  enum effectType {
    fallStep = 0,
    bubble = 1,
    bubble_break = 2,
    bubble_count = 3,
    run = 4,
    turn = 5,
    highFallPinch = 6,
    water_start = 7,
    water_count = 8,
    water_end = 9,
    crime = 10,
    haveKey_start = 11,
    haveKey_end = 12,
    none = 13,
  };

  eng::Object* targetChara = nullptr;
  // Template path of the overlay, created under the scene object "Canvas".
  std::string puzzleCharaCanvasEffectObject = "chara/puzzleCharaCanvasEffect";
  puzzleCharaCanvasEffect* canvasEffectScript = nullptr;

  void Start() override { CreateCanvasEffect(); }
  void CreateCanvasEffect();
  void PlayEffect(effectType _openEffectType, const std::string& _plusCode);
  // Every particle child of `_set` plays or stops.
  void PlayAllChildEffect(eng::Object* _set, bool _isPlay);
  // Every child of `_set` off and on again: back to its initial state.
  void ResetChildObject(eng::Object* _set);
  // Every animator below `_set` plays the state from normalised time `_playTime`.
  void PlayAllChildAnimation(eng::Object* _set, const std::string& _playAnimationName,
                             float _playTime);
  void PlayAllChildAudioSource(eng::Object* _set);
  // The lasting marks at once, without their sounds: the bubble and its
  // turns left, the key, the operated-character mark.
  void ShowStatus(bool bubble, int bubbleTurnsLeft, bool haveKey, bool operating);

 private:
  void PlayParticlesAndSounds(eng::Object* _set);
  eng::Object* Child(const std::string& path) const;
  eng::Object* Overlay(const std::string& path) const;
};
