/*
 * Builds the stage select's buttons from code. BuildStageSelectPanel first registers the drawn
 * lock sprite, then makes one set per world and fills it through BuildStageButton, which gives a
 * button both of its designs and a face for every world at once. The parts that depend on progress
 * start switched off and are reached later as component pointers or named children, so showing a
 * state means turning objects on. The effects rely on this too: their clips play when their object
 * is switched on. The world sets share one animator controller, while each button has clips of its
 * own.
 */
#include "stageSelectButtons.h"

#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animationClip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animatorController.h"
#include "engine/audio/audioSource.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprites.h"
#include "engine/ui/text.h"
#include "engine/ui/vectorPath.h"
#include "stage/puzzleData.h"
#include "stageSelectLook.h"
#include "templates/ui/uiKit.h"
#include "ui/select/aspectPlacement.h"
#include "ui/select/stageButton.h"
#include "ui/select/stageButtonSET.h"
#include "ui/select/stageSelectPanel.h"

namespace {

using eng::AnimationClip;
using eng::Ease;
using eng::Object;
using eng::Vec2;
using eng::Vec3;

constexpr float kButton = 86;
// Five columns at this pitch span 4 * 98 + 86 = 478 units, inside the 540 wide panel, with 12
// units between neighbours. The selection ring reaches 11 units past the button on each side, so a
// smaller pitch would push it onto the next one.
constexpr float kPitch = 98;

const char* const kLockSprite = "select/icon/lock";

// Has to run before the first icon asks for kLockSprite by name, which is why the panel builder
// calls it ahead of everything else.
void RegisterLockSprite() {
  static bool registered = false;  // the registry outlives the scene
  if (registered) return;
  registered = true;
  eng::VectorPath path;
  path.RoundRect({14, 6}, {50, 34}, 6);
  // The shackle: an arch of two rounded posts and a cap.
  path.RoundRect({19, 30}, {25, 48}, 3).RoundRect({39, 30}, {45, 48}, 3);
  // The cap runs across both posts, x 19 to 45, and the second rectangle covers exactly the space
  // between them, x 25 to 39, to open the arch.
  path.RoundRect({19, 44}, {45, 56}, 6).RoundRect({25, 44}, {39, 50}, 2, true);
  path.Circle({32, 21}, 4, true);
  auto texture = std::make_shared<eng::Texture>(path.Rasterize(64, 64));
  eng::Sprites::Register(kLockSprite, eng::Sprite::FromTexture(texture));
}

// A one-shot legacy animation played each time the object is switched on.
eng::Animation* OneShot(Object* o, std::shared_ptr<AnimationClip> clip) {
  // The group lets an Alpha track on the object itself fade its children along with it. The check
  // avoids adding a second one.
  if (!o->GetComponent<eng::CanvasGroup>()) o->AddComponent<eng::CanvasGroup>();
  auto* a = o->AddComponent<eng::Animation>();
  a->AddClip(std::move(clip));
  return a;
}

// A ring that bursts out of the button after the scene has opened.
Object* Burst(const std::string& name, Object* parent, const eng::Color& color, float delay) {
  Object* o = uiKit::Node(name, parent, {0.5f, 0.5f}, Vec2(kButton), {0, 0});
  // Switched off before the animation is added, so building the scene does not set the burst off.
  o->SetActive(false);
  uiKit::Icon("ring", o, "ui/ring", {0.5f, 0.5f}, Vec2(kButton * 1.1f), {0, 0}, color);
  uiKit::Icon("star", o, "ui/icon/star", {0.5f, 0.5f}, Vec2(40), {0, 30}, color);
  // The delay is part of the clip: keys at 0 and at delay hold the same value, so nothing shows
  // until then. With delay 1.4 the burst is invisible up to 1.4 s, fully visible at 1.5 s and gone
  // at 2.4 s, where the clip ends.
  auto clip = std::make_shared<AnimationClip>(name, delay + 1.0f);
  clip->Alpha("", {{0, 0.0f}, {delay, 0.0f}, {delay + 0.1f, 1.0f}, {delay + 1.0f, 0.0f, Ease::in}})
      .Scale("ring", {{0, Vec3(0.4f)}, {delay, Vec3(0.4f)}, {delay + 0.8f, Vec3(1.7f), Ease::out}})
      .Position("star", {{0, Vec3(0, 10, 0)},
                         {delay, Vec3(0, 10, 0)},
                         {delay + 0.9f, Vec3(0, 70, 0), Ease::out}});
  OneShot(o, clip);
  return o;
}

// The lock hint: pops up above the button and fades after a moment.
Object* LockInfo(Object* child, int needPerfectShown) {
  Object* info = uiKit::Node("stageButtonLockInfo", child, {0.5f, 1}, {170, 64}, {0, 46});
  info->SetActive(false);
  Object* frame =
      uiKit::Panel("frame", info, {0.5f, 0.5f}, {170, 64}, {0, 0}, selectLook::kHintPaper)
          ->object();
  Object* grid = uiKit::Node("grid", frame, {0.5f, 0.5f}, {160, 56}, {0, 0});
  Object* clear = uiKit::Node("clearObject", grid, {0.5f, 0.5f}, {76, 50}, {-38, 0});
  uiKit::Icon("icon", clear, "ui/icon/check", {0, 0.5f}, Vec2(30), {18, 0}, selectLook::kClearMark);
  uiKit::Label("Text", clear, "0", {1, 0.5f}, {44, 40}, {-22, 0}, 26);
  Object* perfect = uiKit::Node("perfectObject", grid, {0.5f, 0.5f}, {76, 50}, {38, 0});
  uiKit::Icon("icon", perfect, "ui/icon/star", {0, 0.5f}, Vec2(30), {18, 0}, uiKit::kGold);
  uiKit::Label("Text", perfect, "0", {1, 0.5f}, {44, 40}, {-22, 0}, 26);
  // Only the star counter can be hidden. The check counter keeps its place at x -38 either way, so
  // the hint is not centred again.
  perfect->SetActive(needPerfectShown != 0);
  // Fully visible from 0.15 s to 1.8 s, then faded out by 2.2 s. The last key leaves alpha at 0,
  // so the hint stays invisible even if its object is left on.
  auto clip = std::make_shared<AnimationClip>("open", 2.2f);
  clip->Scale("", {{0, Vec3(0.5f)}, {0.25f, Vec3(1), Ease::outBack}})
      .Alpha("", {{0, 0.0f}, {0.15f, 1.0f}, {1.8f, 1.0f}, {2.2f, 0.0f}});
  OneShot(info, clip);
  return info;
}

// Adds a silent child that only holds the clip; playing it is left to whoever looks the child up
// by name.
Object* Sound(Object* parent, const std::string& name, const std::string& clip) {
  Object* o = eng::Object::Create(name, parent);
  o->AddComponent<eng::AudioSource>()->SetClip("sound/SE/" + clip);
  return o;
}

// Takes two numbers: index is the place within the set and decides position and name, while
// stageID is the stage's number across all worlds and is used to look up the puzzle table.
stageButton* BuildStageButton(Object* set, int index, int stageID) {
  const int columns = 5;
  const int row = index / columns, column = index % columns;
  // Column 2 is the middle, so x runs from -196 to 196. Index 7 gives row 1, column 2 and lands at
  // (0, -49). Every row after the first gets the same height, so the grid holds ten buttons, index
  // 0 to 9.
  const Vec2 at{(column - 2) * kPitch, row == 0 ? kPitch * 0.5f : -kPitch * 0.5f};
  Object* o =
      uiKit::Node("stageButton_" + std::to_string(index), set, {0.5f, 0.5f}, Vec2(kButton), at);
  auto* hit = o->AddComponent<eng::Image>();
  hit->color = eng::Color(1, 1, 1, 0);  // the pointer target; the looks are below
  auto* button = o->AddComponent<stageButton>();
  o->AddComponent<eng::Button>()->onClick.AddListener([button] { button->PushButton(); });

  button->isSelectObject = uiKit::Icon("isSelect", o, "ui/ring", {0.5f, 0.5f}, Vec2(kButton + 22),
                                       {0, 0}, selectLook::kSelectRing)
                               ->object();
  button->isSelectObject->SetActive(false);
  // Unlike the other clips passed to OneShot this one loops. It starts and ends at scale 1, so the
  // repeat shows no jump.
  auto pulse = std::make_shared<AnimationClip>("pulse", 1.6f, true);
  pulse->Scale("",
               {{0, Vec3(1)}, {0.8f, Vec3(1.08f), Ease::smooth}, {1.6f, Vec3(1), Ease::smooth}});
  OneShot(button->isSelectObject, pulse);

  // The face, number, badges and lock hang under "child", but the ring, bursts and unlock effect
  // hang on the button itself. Hiding or scaling "child" therefore leaves those effects alone.
  Object* child = uiKit::Node("child", o, {0.5f, 0.5f}, Vec2(kButton), {0, 0});
  Object* icons = uiKit::Node("iconDesign", child, {0.5f, 0.5f}, Vec2(kButton), {0, 0});
  for (const char* design : {"default", "event"}) {
    // Compared as a std::string because == on two char pointers would compare addresses, not
    // letters.
    const bool event = std::string(design) == "event";
    Object* d = uiKit::Node(design, icons, {0.5f, 0.5f}, Vec2(kButton), {0, 0});
    uiKit::Panel("shadow", d, {0.5f, 0.5f}, Vec2(kButton), {0, -5}, selectLook::kButtonShadow,
                 event ? "ui/circle" : "ui/roundRect");
    Object* colors = uiKit::Node("worldColor", d, {0.5f, 0.5f}, Vec2(kButton), {0, 0});
    for (int w = 0; w < puzzleData::kWorldCount; ++w) {
      auto* face =
          uiKit::Panel("worldColor_" + std::to_string(w), colors, {0.5f, 0.5f}, Vec2(kButton),
                       {0, 0}, selectLook::WorldButton(w), event ? "ui/circle" : "ui/roundRect");
      // Every face starts off, so a button shows no world colour until one "worldColor_" child is
      // switched on.
      face->object()->SetActive(false);
      uiKit::Panel("shine", face->object(), {0.5f, 1}, {kButton - 18, 22}, {0, -16},
                   eng::Color(1, 1, 1, 0.28f), "ui/roundRectSmall");
    }
    if (event) {
      uiKit::Icon("eventMark", d, "ui/icon/star", {0.5f, 0}, Vec2(26), {0, 16},
                  eng::Color(1, 1, 1, 0.85f));
    }
  }
  uiKit::Label("Text", child, "", {0.5f, 0.5f}, {kButton, 44}, {0, 4}, 34, uiKit::kWhite);

  // Both badges share the top right corner. The perfect disc is 38 wide against 34, so it hides
  // the clear one beneath it if both are on.
  Object* clear = uiKit::Node("isClear", child, {1, 1}, Vec2(34), {-8, -8});
  uiKit::Icon("disc", clear, "ui/circle", {0.5f, 0.5f}, Vec2(34), {0, 0}, uiKit::kWhite);
  uiKit::Icon("mark", clear, "ui/icon/check", {0.5f, 0.5f}, Vec2(24), {0, 0},
              selectLook::kClearMark);
  Object* perfect = uiKit::Node("isPerfect", child, {1, 1}, Vec2(38), {-8, -8});
  uiKit::Icon("disc", perfect, "ui/circle", {0.5f, 0.5f}, Vec2(38), {0, 0}, uiKit::kWhite);
  uiKit::Icon("mark", perfect, "ui/icon/star", {0.5f, 0.5f}, Vec2(30), {0, 0}, uiKit::kGold);
  clear->SetActive(false);
  perfect->SetActive(false);

  Object* lock = uiKit::Node("isLock", child, {0.5f, 0.5f}, Vec2(kButton), {0, 0});
  // The veil takes its shape from the puzzle table, so it matches the outline of the design that
  // belongs to this stage.
  uiKit::Panel("veil", lock, {0.5f, 0.5f}, Vec2(kButton), {0, 0}, selectLook::kLockVeil,
               puzzleData::GetPuzzleInfo(stageID, puzzleData::getType) == "event" ? "ui/circle"
                                                                                  : "ui/roundRect");
  uiKit::Icon("icon", lock, kLockSprite, {0.5f, 0.5f}, Vec2(44), {0, 0}, uiKit::kWhite);
  lock->SetActive(false);
  // An entry of -1 means no perfect count is needed and hides the star counter; any other number,
  // 0 included, shows it. std::stoi throws on text that is not a number, so the table must hold
  // one for every stage built here.
  const int needPerfect = std::stoi(puzzleData::GetPuzzleInfo(stageID, puzzleData::getNeedPerfect));
  button->lockInfo = LockInfo(child, needPerfect == -1 ? 0 : 1);

  // The delays differ by 0.2 s, so when both are switched on together the clear burst starts first
  // and the perfect one follows.
  button->getEffect_clear = Burst("getEffect_clear", o, selectLook::kClearMark, 1.4f);
  button->getEffect_perfect = Burst("getEffect_perfect", o, uiKit::kGold, 1.6f);
  Object* open = uiKit::Node("effect_openLock", o, {0.5f, 0.5f}, Vec2(kButton), {0, 0});
  open->SetActive(false);
  button->effect_openLock = open;
  uiKit::Icon("icon", open, kLockSprite, {0.5f, 0.5f}, Vec2(44), {0, 0}, uiKit::kWhite);
  auto rise = std::make_shared<AnimationClip>("effect_openLock", 2.2f);
  // The lock stands still for 1.2 s, swells to 1.3 by 1.4 s, then shrinks while it rises 60 units
  // and fades out. It is a copy of the icon, so the real "isLock" can already be off.
  rise->Alpha("", {{0, 1.0f}, {1.2f, 1.0f}, {2.2f, 0.0f}})
      .Position("icon", {{0, Vec3(0)}, {1.2f, Vec3(0)}, {2.2f, Vec3(0, 60, 0), Ease::out}})
      .Scale("icon", {{0, Vec3(1)}, {1.2f, Vec3(1)}, {1.4f, Vec3(1.3f)}, {2.2f, Vec3(0.8f)}});
  OneShot(open, rise);

  Sound(o, "SE_selectStageButton", "selectStageButton");
  Sound(o, "SE_stageLock", "stageLock");
  return button;
}

// The controller is built on the first call and kept for the life of the program. It is handed out
// as const because every world set shares it.
std::shared_ptr<const eng::AnimatorController> SetController() {
  static const auto controller = [] {
    auto hidden = std::make_shared<AnimationClip>("null", 0.01f);
    hidden->Scale("", {{0, Vec3(0)}}).Alpha("", {{0, 0.0f}});
    auto open = std::make_shared<AnimationClip>("open", 0.35f);
    open->Scale("", {{0, Vec3(0.85f)}, {0.35f, Vec3(1), Ease::outBack}})
        .Alpha("", {{0, 0.0f}, {0.25f, 1.0f}});
    auto close = std::make_shared<AnimationClip>("close", 0.2f);
    // Shrinks gently to 0.9 while fading, then drops to scale 0 in the last hundredth of a second.
    // It ends in the same pose as "null", so moving on to that state shows no jump.
    close->Scale("", {{0, Vec3(1)}, {0.19f, Vec3(0.9f)}, {0.2f, Vec3(0)}})
        .Alpha("", {{0, 1.0f}, {0.19f, 0.0f}});
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddState("null", hidden).AddState("open", open).AddState("close", close);
    return c;
  }();
  return controller;
}

}  // namespace

stageSelectPanel* BuildStageSelectPanel(Object* parent) {
  RegisterLockSprite();
  Object* panel = uiKit::Node("stageSelectPanel", parent, {0.5f, 0}, {540, 2 * kPitch}, {0, 270});
  auto* component = panel->AddComponent<stageSelectPanel>();
  auto* place = panel->AddComponent<aspectPlacement>();
  // The portrait place repeats the one given to the node above; change both together.
  place->portrait = {{0.5f, 0}, {0, 270}};
  place->landscape = {{0.5f, 0}, {-262, 270}};
  Object* worlds = uiKit::Node("worldSET", panel, {0.5f, 0.5f}, {540, 2 * kPitch}, {0, 0});
  for (int w = 0; w < puzzleData::kWorldCount; ++w) {
    Object* set =
        uiKit::Node("world_" + std::to_string(w), worlds, {0.5f, 0.5f}, {540, 2 * kPitch}, {0, 0});
    set->AddComponent<eng::CanvasGroup>();
    set->AddComponent<eng::Animator>(SetController());
    auto* s = set->AddComponent<stageButtonSET>();
    // Worlds 0 to 6 own ten stages each, so world 3 holds 30 to 39. The last world starts at 70
    // and takes whatever is left up to kStageCount.
    s->startStageID = w < 7 ? 10 * w : 70;
    const int count = w < 7 ? 10 : puzzleData::kStageCount - 70;
    for (int i = 0; i < count; ++i) BuildStageButton(set, i, s->startStageID + i);
  }
  return component;
}
