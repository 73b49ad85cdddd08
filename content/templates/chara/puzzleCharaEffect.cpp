// Template "chara/puzzleCharaEffect": the effect object that follows a
// character, with the particle and sound children its effects play by name.
#include "puzzle/puzzleCharaEffect.h"

#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "puzzle/effectSeam.h"

namespace {

void AddSet(eng::Object* root, const char* name, bool particles, bool sounds) {
  eng::Object* set = eng::Object::Create(name, root);
  if (particles)
    eng::Object::Create("particle", set)->AddComponent<effectSeam>(effectSeam::particle);
  if (sounds) eng::Object::Create("se", set)->AddComponent<effectSeam>(effectSeam::audio);
}

eng::Object* Build(eng::Object* parent) {
  eng::Object* root = eng::Object::Create("puzzleCharaEffect", parent);
  root->AddComponent<puzzleCharaEffect>();
  AddSet(root, "fallStep", true, true);
  AddSet(root, "bubble", true, false);
  AddSet(root, "bubble_break", true, true);
  AddSet(root, "run", true, true);
  AddSet(root, "crime", false, true);
  return root;
}

const eng::TemplateRegistrar kEffect("chara/puzzleCharaEffect", Build);

}  // namespace
