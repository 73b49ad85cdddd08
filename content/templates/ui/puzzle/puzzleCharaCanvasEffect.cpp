// Template "chara/puzzleCharaCanvasEffect": a character's on-screen overlay
// with the marks and counters its effect object switches by child name: the
// bobbing marker of the operated character, the bubble and water counters,
// the high-drop warning and the key it holds.
#include "ui/puzzle/puzzleCharaCanvasEffect.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzleControlAnimations.h"
#include "puzzleControlSprites.h"
#include "templates/ui/uiKit.h"

namespace {

using eng::Color;
using eng::Object;
using eng::Vec2;

const Vec2 kCentre{0.5f, 0.5f};
const Color kWaterBlue{0.25f, 0.55f, 0.95f, 1};
const Color kBubbleBlue{0.55f, 0.85f, 1.0f, 1};
const Color kWarning{1.0f, 0.42f, 0.3f, 1};

// A counter: "<name>/object" pops open, "<name>/object/Text" shows the count.
void AddCounter(Object* root, const char* name, const char* sprite, Color iconColor,
                Color textColor, Vec2 at) {
  // The outer node stays at the centre with no size, and the offset goes on "object". The Counter
  // clips scale the object that carries the animator, so the pop happens around the icon's own
  // middle and not around the character.
  Object* counter = uiKit::Node(name, root, kCentre, Vec2(0));
  Object* object = uiKit::Node("object", counter, kCentre, Vec2(40), at);
  object->AddComponent<eng::Animator>(puzzleControlAnimations::Counter());
  uiKit::Icon("shadow", object, "ui/circle", kCentre, Vec2(38), {0, 0}, Color(1, 1, 1, 0.85f));
  uiKit::Icon("icon", object, sprite, kCentre, Vec2(38), {0, 0}, iconColor);
  eng::Text* t = uiKit::Label("Text", object, "", kCentre, Vec2(40), {0, -2}, 22, textColor);
  // Without wrapping, a count wider than the 40-unit box stays on one line.
  t->wrap = false;
}

// Sprites are registered first because the icons below ask for them by name.
Object* Build(Object* parent) {
  puzzleControlSprites::Register();
  Object* root = uiKit::Node("puzzleCharaCanvasEffect", parent, kCentre, Vec2(0));
  root->AddComponent<puzzleCharaCanvasEffect>();

  Object* operate = uiKit::Node("operateCanvasEffect", root, kCentre, Vec2(0));
  operate->SetActive(false);
  eng::Image* marker =
      uiKit::Icon("marker", operate, "ui/puzzle/marker", kCentre, Vec2(30), {0, 46}, uiKit::kGold);
  // Bob writes absolute positions from y 46 to 56, so the icon's offset of {0, 46} above matches
  // the clip's first key. Move one and the other must follow, or the marker jumps when the clip
  // starts.
  marker->object()->AddComponent<eng::Animator>(puzzleControlAnimations::Bob());

  AddCounter(root, "bubble_count", "ui/puzzle/bubble", kBubbleBlue, uiKit::kInk, {30, 40});
  AddCounter(root, "water_count", "ui/puzzle/drop", kWaterBlue, uiKit::kWhite, {-30, 40});

  // Left active, unlike the operate marker: the default "close" state holds it at scale 0 until
  // "Open" plays.
  Object* pinch = uiKit::Node("highFallPinch", root, kCentre, Vec2(48), {0, 62});
  pinch->AddComponent<eng::Animator>(puzzleControlAnimations::Warning());
  uiKit::Icon("icon", pinch, "ui/puzzle/warning", kCentre, Vec2(48), {0, 0}, kWarning);

  Object* haveKey = uiKit::Node("haveKey", root, kCentre, Vec2(0));
  Object* key = uiKit::Node("statusHaveKey", haveKey, kCentre, Vec2(34), {24, -16});
  // Only this inner node is switched off. Its parent "haveKey" stays active, so turning this one
  // on is enough to show the key.
  key->SetActive(false);
  uiKit::Icon("disc", key, "ui/circle", kCentre, Vec2(34), {0, 0}, uiKit::kPaper);
  uiKit::Icon("icon", key, "ui/puzzle/key", kCentre, Vec2(28), {0, 0}, Color(0.9f, 0.65f, 0.1f, 1));
  return root;
}

const eng::TemplateRegistrar kOverlay("chara/puzzleCharaCanvasEffect", Build);

}  // namespace
