// Template "chara/puzzleCharaEffect": the effect object that follows a
// character, with the particle and sound children its effects play by name.
#include "puzzle/puzzleCharaEffect.h"

#include "core/soundSource.h"
#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "puzzle/effectParticles.h"

namespace {

// `sound`: the clip of the set's "se" child, none without one.
void AddSet(eng::Object* root, const char* name, bool particles, const char* sound) {
  eng::Object* set = eng::Object::Create(name, root);
  if (particles) effectParticles::Add(eng::Object::Create("particle", set));
  if (sound) soundSource::Effect(eng::Object::Create("se", set), sound);
}

eng::Object* Build(eng::Object* parent) {
  eng::Object* root = eng::Object::Create("puzzleCharaEffect", parent);
  root->AddComponent<puzzleCharaEffect>();
  AddSet(root, "fallStep", true, "fallStep");
  AddSet(root, "bubble", true, nullptr);
  AddSet(root, "bubble_break", true, "bubbleBreak");
  AddSet(root, "run", true, "step");
  AddSet(root, "crime", false, "climb");
  return root;
}

const eng::TemplateRegistrar kEffect("chara/puzzleCharaEffect", Build);

}  // namespace
