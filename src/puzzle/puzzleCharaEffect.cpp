/*
 * Turns an effect request into particle, sound and overlay changes by looking up child objects
 * under fixed names. World effects sit below this component's own object, while counters and marks
 * sit below an overlay that CreateCanvasEffect instantiates and ties to the same character.
 * Without an overlay script its lookups give null, which the helpers skip, so those requests do
 * nothing. PlayEffect handles single events; ShowStatus sets several lasting marks together from
 * the values it is given.
 */
#include "puzzle/puzzleCharaEffect.h"

#include "engine/anim/animator.h"
#include "engine/audio/audioSource.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/particleSystem.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "ui/puzzle/puzzleCharaCanvasEffect.h"

namespace {

void SetText(eng::Object* textObject, const std::string& text) {
  if (!textObject) return;
  if (auto* t = textObject->GetComponent<eng::Text>()) t->text = text;
}

void SetActive(eng::Object* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// Hands over targetChara as it is at this moment, so the field has to be set before this runs.
void puzzleCharaEffect::CreateCanvasEffect() {
  eng::Object* overlay =
      eng::Resources::Instantiate(puzzleCharaCanvasEffectObject, eng::Scene::Find("Canvas"));
  if (!overlay) return;
  canvasEffectScript = overlay->GetComponent<puzzleCharaCanvasEffect>();
  if (canvasEffectScript) canvasEffectScript->targetChara = targetChara;
}

eng::Object* puzzleCharaEffect::Child(const std::string& path) const {
  return object()->FindChild(path);
}

// Null while there is no overlay script, so a caller either tests the result or passes it to a
// helper that accepts null.
eng::Object* puzzleCharaEffect::Overlay(const std::string& path) const {
  return canvasEffectScript ? canvasEffectScript->object()->FindChild(path) : nullptr;
}

void puzzleCharaEffect::PlayParticlesAndSounds(eng::Object* _set) {
  PlayAllChildEffect(_set, true);
  PlayAllChildAudioSource(_set);
}

void puzzleCharaEffect::PlayEffect(effectType _openEffectType, const std::string& _plusCode) {
  switch (_openEffectType) {
    case fallStep:
      PlayParticlesAndSounds(Child("fallStep"));
      break;
    case bubble_break:
      PlayParticlesAndSounds(Child("bubble_break"));
      break;
    case run:
      PlayParticlesAndSounds(Child("run"));
      break;
    case bubble:
      if (_plusCode == "Play") {
        PlayAllChildEffect(Child("bubble"), true);
      } else {
        ResetChildObject(Child("bubble"));
      }
      break;
    case bubble_count:
      if (_plusCode == "Stop") {
        ResetChildObject(Overlay("bubble_count"));
      } else {
        // Any code except "Stop" becomes the counter's text, so a count arrives as a string such
        // as "3".
        SetText(Overlay("bubble_count/object/Text"), _plusCode);
        PlayAllChildAnimation(Overlay("bubble_count"), "Open", 0);
      }
      break;
    case turn:
      SetActive(Overlay("operateCanvasEffect"), _plusCode == "Open");
      break;
    case highFallPinch:
      if (eng::Object* o = Overlay("highFallPinch")) {
        if (auto* a = o->GetComponent<eng::Animator>()) a->Play("Open", 0, 0);
      }
      break;
    case water_count:
      // Unlike bubble_count, "Stop" changes nothing here; water_end is what resets this counter.
      if (_plusCode != "Stop") {
        SetText(Overlay("water_count/object/Text"), _plusCode);
        PlayAllChildAnimation(Overlay("water_count"), "Open", 0);
      }
      break;
    case water_end:
      ResetChildObject(Overlay("water_count"));
      break;
    case crime:
      PlayAllChildAudioSource(Child("crime"));
      break;
    case haveKey_start:
    case haveKey_end:
      // Both key events share one mark, and the event type itself, not _plusCode, decides whether
      // it is on.
      SetActive(Overlay("haveKey/statusHaveKey"), _openEffectType == haveKey_start);
      break;
    case water_start:
    case none:
      break;
  }
}

// Leaves the water counter as it is; only the marks named by the parameters are touched.
void puzzleCharaEffect::ShowStatus(bool bubble, int bubbleTurnsLeft, bool haveKey, bool operating) {
  if (bubble) {
    PlayAllChildEffect(Child("bubble"), true);
    SetText(Overlay("bubble_count/object/Text"), std::to_string(bubbleTurnsLeft));
    // Normalised time 1 enters "Open" at its end, so the counter shows already opened; PlayEffect
    // passes 0 to run the opening.
    PlayAllChildAnimation(Overlay("bubble_count"), "Open", 1);
  } else {
    ResetChildObject(Child("bubble"));
    ResetChildObject(Overlay("bubble_count"));
  }
  SetActive(Overlay("haveKey/statusHaveKey"), haveKey);
  SetActive(Overlay("operateCanvasEffect"), operating);
}

void puzzleCharaEffect::PlayAllChildEffect(eng::Object* _set, bool _isPlay) {
  if (!_set) return;
  for (eng::Object* child : _set->children()) {
    for (eng::ParticleSystem* e : child->GetComponents<eng::ParticleSystem>()) {
      if (_isPlay) {
        e->Play();
      } else {
        e->Stop();
      }
    }
  }
}

void puzzleCharaEffect::ResetChildObject(eng::Object* _set) {
  if (!_set) return;
  // A child that was inactive beforehand also ends up active.
  for (eng::Object* child : _set->children()) {
    child->SetActive(false);
    child->SetActive(true);
  }
}

void puzzleCharaEffect::PlayAllChildAnimation(eng::Object* _set,
                                              const std::string& _playAnimationName,
                                              float _playTime) {
  if (!_set) return;
  for (eng::Animator* a : _set->GetComponentsInChildren<eng::Animator>(true)) {
    a->Play(_playAnimationName, 0, _playTime);
  }
}

void puzzleCharaEffect::PlayAllChildAudioSource(eng::Object* _set) {
  if (!_set) return;
  for (eng::Object* child : _set->children()) {
    for (eng::AudioSource* e : child->GetComponents<eng::AudioSource>()) e->Play();
  }
}
