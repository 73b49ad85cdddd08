/*
 * Builds the touch controls of the puzzle screen and wires each to the object that acts on it.
 * Arrow presses go to the moveButton component, the centre button to the character manager, and
 * drags on the full-screen panel to the rotate panel, which holds the camera's two pivots. The
 * camera rig has to exist before the panel and the pad, since both look up its pivots by name.
 * Later siblings lie over earlier ones, so the order of the build calls is also the drawing order.
 */
#include "puzzleSceneControls.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/image.h"
#include "engine/ui/keyBinding.h"
#include "engine/ui/pointerPanel.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/sprites.h"
#include "puzzle/puzzleCharaManager.h"
#include "templates/ui/puzzle/puzzleControlAnimations.h"
#include "templates/ui/puzzle/puzzleControlSprites.h"
#include "templates/ui/uiKit.h"
#include "ui/puzzle/actionButtonManager.h"
#include "ui/puzzle/cameraRotateGear.h"
#include "ui/puzzle/moveButton.h"
#include "ui/puzzle/puzzleCamera.h"
#include "ui/puzzle/puzzleCameraRotatePanel.h"
#include "ui/puzzle/puzzleControlKeys.h"

namespace puzzleSceneControls {

namespace {

using eng::Color;
using eng::Object;
using eng::Vec2;

const Vec2 kCentre{0.5f, 0.5f};
const Vec2 kCorner{0, 0};  // children of unsized parents keep to their parent's origin
constexpr float kPad = 250;
constexpr float kArrowReach = 80;
const Color kArrowColor{0.42f, 0.66f, 0.96f, 1};
const Color kPlate{1, 0.98f, 0.94f, 0.55f};

// One arrow of the pad: the key picture turned to point outward, its chevron,
// its highlight and its keys; a press asks for the move at once.
void Arrow(moveButton* pad, Object* set, int index) {
  // The four arrows share one index across the pad's words, highlights and keys, so the words must
  // run clockwise from forward. Index 0 gives 90 degrees and the place (0, 80), 1 gives (80, 0) on
  // the right, 2 gives (0, -80) and 3 gives (-80, 0).
  const std::string& word = pad->moveButtonString[index];
  const float angle = 90.0f - 90.0f * static_cast<float>(index);  // forward points up
  const float rad = angle * 3.14159265f / 180.0f;
  Object* o =
      uiKit::Node(word, set, kCentre, Vec2(96), Vec2(std::cos(rad), std::sin(rad)) * kArrowReach);
  o->SetLocalEulerAngles({0, 0, angle});
  auto* key = o->AddComponent<eng::Image>();
  key->sprite = eng::Sprites::Get("ui/puzzle/padKey");
  key->color = kArrowColor;
  // Inside the turned key the local x axis points outward, so -4 shifts the chevron slightly
  // toward the pad's centre whatever the direction.
  uiKit::Icon("icon", o, "ui/puzzle/chevron", kCentre, Vec2(52), {-4, 0}, uiKit::kWhite);
  Object* light = uiKit::Icon("overLight", o, "ui/puzzle/padKeyOutline", kCentre, Vec2(96), {0, 0},
                              uiKit::kGold)
                      ->object();
  light->SetActive(false);
  pad->moveButtonOverLights[index] = light;
  // Created without a key; the pad receives the binding at the same index as the word.
  pad->moveButtonKeys[index] = o->AddComponent<eng::KeyBinding>();
  auto* button = o->AddComponent<eng::Button>();
  button->pressedColor = Color(0.75f, 0.85f, 1, 1);
  // The word is copied into the listener, while the pad is held by pointer and must live as long
  // as the button, which sits below it in the tree.
  button->onPress.AddListener([pad, word] {
    pad->EventTrigger_PushDown();
    pad->PushMoveButton(word);
  });
  button->onRelease.AddListener([pad] { pad->EventTrigger_PushUp(); });
}

// The upright centre of the pad: the operated character's portrait, which is
// also the flourish that pops when the character changes.
void ChangeButton(moveButton* pad, Object* lock, puzzleCharaManager* charaManager) {
  Object* o = uiKit::Node("charaChangeButton", lock, kCentre, Vec2(86));
  auto* disc = o->AddComponent<eng::Image>();
  disc->sprite = eng::Sprites::Get("ui/circle");
  disc->color = uiKit::kPaper;
  Object* effect = uiKit::Node("charaChangeUIEffect", o, kCentre, Vec2(86));
  // The flourish lies on top of the button, so it must let the pointer through to the disc
  // beneath.
  effect->AddComponent<eng::CanvasGroup>()->blocksRaycasts = false;
  uiKit::Icon("ring", effect, "ui/ring", kCentre, Vec2(86), {0, 0}, uiKit::kGold);
  Object* faces = uiKit::Node("obj", effect, kCentre, Vec2(70));
  // Both portraits share one spot and just the first starts visible, so whoever changes the
  // character has to switch one off and the other on.
  for (int i = 0; i < 2; ++i) {
    uiKit::Icon("chara" + std::to_string(i), faces, puzzleControlSprites::PortraitName(i), kCentre,
                Vec2(70), {0, 0})
        ->object()
        ->SetActive(i == 0);
  }
  effect->AddComponent<eng::Animator>(puzzleControlAnimations::Flourish());
  pad->charaChangeUIEffect = effect;
  Object* badge = uiKit::Node("swap", o, kCentre, Vec2(32), {30, -30});
  uiKit::Icon("disc", badge, "ui/circle", kCentre, Vec2(32), {0, 0}, uiKit::kAccent);
  uiKit::Icon("icon", badge, "ui/icon/reset", kCentre, Vec2(24), {0, 0}, uiKit::kWhite);
  o->AddComponent<eng::KeyBinding>(puzzleControlKeys::CharaChange());
  // The manager is kept as a plain pointer and used at each click, so it has to outlive the
  // button.
  o->AddComponent<eng::Button>()->onClick.AddListener(
      [charaManager] { charaManager->PushButton_Change(); });
}

Object* Gears(Object* origine, Object* pad) {
  Object* set = uiKit::Node("gearSET", origine, kCorner, Vec2(0));
  const struct {
    Vec2 at;
    float size, rate;
  } gears[] = {{{-112, 104}, 120, 1.0f}, {{-28, 150}, 70, -1.7f}, {{118, -96}, 90, -1.3f}};
  // Rates follow the sizes as in real gearing: 120 / 70 is about 1.7 and 120 / 90 about 1.3, with
  // the sign reversed against the big gear. The first two centres lie about 96 apart, close to the
  // sum of their radii, 60 + 35, so those two appear to mesh.
  for (const auto& g : gears) {
    Object* holder = uiKit::Node("gearPlace", set, kCentre, Vec2(g.size), g.at);
    eng::Image* gear = uiKit::Icon("gear", holder, "ui/icon/gear", kCentre, Vec2(g.size), {0, 0},
                                   Color(1, 0.97f, 0.9f, 0.75f));
    auto* turn = gear->object()->AddComponent<cameraRotateGear>();
    turn->owner_moveButton = pad;
    turn->rotateRate = g.rate;
  }
  return set;
}

}  // namespace

void BuildCameraRotatePanel(Object* canvas, puzzleCamera* camera) {
  Object* o = Object::Create("cameraRotatePanel", canvas);
  eng::RectTransform::Of(o)->Stretch();
  // Fully transparent: it gives the pointer a surface to hit without hiding the field.
  o->AddComponent<eng::Image>()->color = Color(0, 0, 0, 0);
  auto* panel = o->AddComponent<puzzleCameraRotatePanel>();
  panel->owner = camera;
  panel->axieY = camera->object()->FindChild("axieY");
  panel->axieX = camera->object()->FindChild("axieY/axieX");
  auto* pointer = o->AddComponent<eng::PointerPanel>();
  // Only the start and the end of a drag are reported here; the movement between them does not
  // pass through these callbacks.
  pointer->onDown = [panel](const eng::PointerEvent&) { panel->DragStart(); };
  pointer->onUp = [panel](const eng::PointerEvent&) { panel->DragEnd(); };
}

moveButton* BuildMovePad(Object* canvas, puzzleCamera* camera, puzzleCharaManager* charaManager) {
  puzzleControlSprites::Register();
  // No rectangle of its own: the pad is placed in screen pixels from it.
  Object* origine = Object::Create("moveButtonOrigine", canvas);
  Object* padObject = Object::Create("moveButton", origine);
  auto* pad = padObject->AddComponent<moveButton>();
  pad->gearSET = Gears(origine, padObject);
  // The gears need the pad as their owner, so the pad is created before them and would lie
  // underneath. Moving it to the end puts it back on top.
  padObject->SetAsLastSibling();
  eng::RectTransform::Of(padObject)->Place(kCorner, Vec2(kPad));
  // The outer pivot, which does not carry the 35 degree tilt set on "axieX".
  pad->origin = camera->object()->FindChild("axieY");
  pad->moveButtonOriginAniCon =
      padObject->AddComponent<eng::Animator>(puzzleControlAnimations::PadPress());

  Object* set = uiKit::Node("buttonSET", padObject, kCentre, Vec2(kPad));
  set->AddComponent<eng::CanvasGroup>();
  uiKit::Icon("plate", set, "ui/circle", kCentre, Vec2(kPad), {0, 0}, kPlate);
  uiKit::Icon("rim", set, "ui/ring", kCentre, Vec2(kPad), {0, 0}, Color(1, 1, 1, 0.9f));
  pad->unlockObject = uiKit::Node("unlock", set, kCentre, Vec2(176));
  uiKit::Icon("ring", pad->unlockObject, "ui/ring", kCentre, Vec2(176), {0, 0},
              Color(1, 1, 1, 0.45f));
  // A ring 176 wide has a radius of 88, so this dot sits exactly on its top.
  uiKit::Icon("north", pad->unlockObject, "ui/circle", kCentre, Vec2(14), {0, 88}, uiKit::kGold);
  for (int i = 0; i < 4; ++i) Arrow(pad, set, i);
  // Built after the arrows so that it lies over them: an arrow's square reaches in to 80 - 48 = 32
  // from the centre, while the change button has a radius of 43.
  pad->lockObject = uiKit::Node("lock", set, kCentre, Vec2(86));
  ChangeButton(pad, pad->lockObject, charaManager);
  return pad;
}

actionButtonManager* BuildActionButtonManager(Object* canvas) {
  // Registered here as well as in BuildMovePad, so neither builder depends on the other having
  // run.
  puzzleControlSprites::Register();
  // Also unsized: its buttons are placed in screen pixels.
  return Object::Create("actionButtonManager", canvas)->AddComponent<actionButtonManager>();
}

}  // namespace puzzleSceneControls
