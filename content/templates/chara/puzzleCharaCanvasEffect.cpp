// Template "chara/puzzleCharaCanvasEffect": a character's on-screen overlay
// with the marks and counters its effect object switches by child name.
#include "ui/puzzle/puzzleCharaCanvasEffect.h"

#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "puzzle/animatorSeam.h"
#include "puzzle/textSeam.h"

namespace {

animatorSeam* AddOpenAnimator(eng::Object* o) {
  return o->AddComponent<animatorSeam>(std::vector<std::string>{"close", "Open"}, "close");
}

// A counter: "<name>/object" animates open, "<name>/object/Text" shows the count.
void AddCounter(eng::Object* root, const char* name) {
  eng::Object* counter = eng::Object::Create(name, root);
  eng::Object* object = eng::Object::Create("object", counter);
  AddOpenAnimator(object);
  eng::Object::Create("Text", object)->AddComponent<textSeam>();
}

eng::Object* Build(eng::Object* parent) {
  eng::Object* root = eng::Object::Create("puzzleCharaCanvasEffect", parent);
  root->AddComponent<puzzleCharaCanvasEffect>();
  eng::Object::Create("operateCanvasEffect", root)->SetActive(false);
  AddCounter(root, "bubble_count");
  AddCounter(root, "water_count");
  AddOpenAnimator(eng::Object::Create("highFallPinch", root));
  eng::Object* haveKey = eng::Object::Create("haveKey", root);
  eng::Object::Create("statusHaveKey", haveKey)->SetActive(false);
  return root;
}

const eng::TemplateRegistrar kOverlay("chara/puzzleCharaCanvasEffect", Build);

}  // namespace
