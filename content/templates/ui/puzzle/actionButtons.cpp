// The three context-button templates ("ui/puzzle/actionButton_handle",
// "_switch", "_key"): a ring in the gimmick's colour ("condition/gimmickColor"),
// the opener's portrait ("condition/charaIcon"), the buttons under "set" (the
// switch's lever plate in "set/switchButton/object/plate"), a key cap on each
// button, and an animator with "open" and "close".
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/image.h"
#include "engine/ui/keyBinding.h"
#include "engine/ui/sprites.h"
#include "engine/ui/text.h"
#include "puzzleControlAnimations.h"
#include "puzzleControlSprites.h"
#include "templates/ui/uiKit.h"
#include "ui/puzzle/actionButton.h"

namespace {

using eng::Color;
using eng::Object;
using eng::Vec2;

const Vec2 kCentre{0.5f, 0.5f};
constexpr float kSize = 86;

// A round button with an icon, its key binding and a key cap (shown once it has keys).
eng::Button* Press(Object* set, const std::string& name, Vec2 at, const std::string& icon,
                   bool mirrored) {
  Object* o = uiKit::Node(name, set, kCentre, Vec2(kSize), at);
  auto* disc = o->AddComponent<eng::Image>();
  disc->sprite = eng::Sprites::Get("ui/circle");
  disc->color = uiKit::kPaper;
  Object* inner = uiKit::Node("object", o, kCentre, Vec2(kSize));
  uiKit::Icon(mirrored ? "plate" : "icon", inner, icon, kCentre, Vec2(kSize * 0.62f), {0, 2},
              uiKit::kInk);
  o->AddComponent<eng::KeyBinding>();
  eng::Image* cap = uiKit::Panel("keyCap", o, kCentre, Vec2(28, 24), {-29, -30},
                                 Color(0.22f, 0.2f, 0.28f, 0.8f), "ui/roundRectSmall");
  cap->raycastTarget = false;
  cap->object()->SetActive(false);
  uiKit::Label("Text", cap->object(), "", kCentre, Vec2(28, 24), {0, 0}, 16, uiKit::kWhite)->wrap =
      false;
  auto* button = o->AddComponent<eng::Button>();
  button->pressedColor = Color(0.85f, 0.85f, 0.8f, 1);
  return button;
}

Object* Root(Object* parent, const std::string& name, actionButton::kind kind, float width) {
  puzzleControlSprites::Register();
  Object* o = uiKit::Node(name, parent, kCentre, Vec2(width, kSize + 12));
  o->AddComponent<eng::CanvasGroup>();
  o->AddComponent<eng::Animator>(puzzleControlAnimations::ContextButton());
  o->AddComponent<actionButton>()->buttonKind = kind;
  return o;
}

// Behind the buttons: a frame in the gimmick's colour and, in its corner
// clear of the round buttons, the opener's portrait.
void Condition(Object* o, float width) {
  Object* condition = uiKit::Node("condition", o, kCentre, Vec2(width, kSize));
  condition->SetAsFirstSibling();
  uiKit::Panel("gimmickColor", condition, kCentre, Vec2(width + 14, kSize + 14), {0, 0},
               uiKit::kWhite)
      ->raycastTarget = false;
  const Vec2 corner(width * 0.5f - 2, kSize * 0.5f + 2);
  uiKit::Icon("charaRim", condition, "ui/circle", kCentre, Vec2(44), corner, uiKit::kWhite);
  uiKit::Icon("charaIcon", condition, "ui/circle", kCentre, Vec2(38), corner);
}

Object* BuildSwitch(Object* parent) {
  Object* o = Root(parent, "actionButton_switch", actionButton::switch_, kSize);
  Condition(o, kSize);
  Object* set = uiKit::Node("set", o, kCentre, Vec2(kSize));
  auto* b = o->GetComponent<actionButton>();
  Press(set, "switchButton", {0, 0}, "ui/puzzle/lever", true)->onClick.AddListener([b] {
    b->PushButton_SwitchButton();
  });
  return o;
}

Object* BuildKey(Object* parent) {
  Object* o = Root(parent, "actionButton_key", actionButton::key, kSize);
  Condition(o, kSize);
  Object* set = uiKit::Node("set", o, kCentre, Vec2(kSize));
  auto* b = o->GetComponent<actionButton>();
  Press(set, "keyButton", {0, 0}, "ui/puzzle/key", false)->onClick.AddListener([b] {
    b->PushButton_Key();
  });
  return o;
}

Object* BuildHandle(Object* parent) {
  const float width = kSize * 2 + 8;
  Object* o = Root(parent, "actionButton_handle", actionButton::handle, width);
  Condition(o, width);
  Object* set = uiKit::Node("set", o, kCentre, Vec2(width, kSize));
  auto* b = o->GetComponent<actionButton>();
  Press(set, "handleLeft", {-kSize * 0.5f - 4, 0}, "ui/icon/reset", false)
      ->onClick.AddListener([b] { b->PushButton_Handle_Left(); });
  Press(set, "handleRight", {kSize * 0.5f + 4, 0}, "ui/icon/reset", false)
      ->onClick.AddListener([b] { b->PushButton_Handle_Right(); });
  // The right turn shows the clockwise arrow, the left one its mirror.
  set->FindChild("handleLeft/object")->SetLocalScale({-1, 1, 1});
  return o;
}

const eng::TemplateRegistrar kHandle("ui/puzzle/actionButton_handle", BuildHandle);
const eng::TemplateRegistrar kSwitch("ui/puzzle/actionButton_switch", BuildSwitch);
const eng::TemplateRegistrar kKey("ui/puzzle/actionButton_key", BuildKey);

}  // namespace
