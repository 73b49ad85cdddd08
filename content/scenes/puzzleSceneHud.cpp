/*
 * Lays out three counters on the canvas: steps with their target, replay progress with speed
 * buttons, and turns until the event. Each builder makes a node, adds the component that runs the
 * counter, and stores in its fields the texts, images and animators it will change later. The
 * motions come from puzzleSceneMenuLooks, whose clips address children by name, so names and
 * nesting matter as much as positions. Values start empty or at zero, and the components fill them
 * in.
 */
#include "puzzleSceneHud.h"

#include <string>

#include "engine/anim/animatedValues.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprites.h"
#include "engine/ui/text.h"
#include "puzzle/eventTurn.h"
#include "puzzle/replayGage.h"
#include "puzzle/stepCountManager.h"
#include "puzzleSceneMenuLooks.h"
#include "templates/ui/uiKit.h"

using eng::Color;
using eng::Object;
using eng::Vec2;
namespace looks = puzzleSceneMenuLooks;

namespace {

const Vec2 kCentre{0.5f, 0.5f};
const Color kPlate{1, 1, 1, 0.97f};
const Color kNight{0.22f, 0.18f, 0.34f, 0.92f};

}  // namespace

stepCountManager* BuildStepCount(Object* canvas) {
  Object* o = uiKit::Node("stepCount", canvas, {0, 1}, {180, 170}, {102, -96});
  auto* counter = o->AddComponent<stepCountManager>();
  uiKit::Panel("plate", o, kCentre, {172, 96}, {0, 30}, kPlate);
  uiKit::Label3("label", o, "歩数", "Steps", "步数", kCentre, {160, 24}, {0, 62}, 17,
                Color(0.22f, 0.2f, 0.28f, 0.65f));
  Object* numSet = uiKit::Node("numSet", o, kCentre, {170, 60}, {0, 20});
  // Centres step left by 29 from 16: the units at 16, the tens at -13, the hundreds at -42. The
  // digits are not stored in the counter here, so only their names and order identify them.
  for (int i = 0; i < stepCountManager::kDigits; ++i) {
    // Units on the right; the digits of a two-digit count sit in the middle.
    Object* digit = uiKit::Node("textObject_" + std::to_string(i), numSet, kCentre, {30, 58},
                                {16.0f - 29.0f * static_cast<float>(i), 0});
    digit->AddComponent<eng::Animator>(looks::Digit());
    // The hop clip moves a child called "Text", so the label keeps that name. Wrapping is off
    // because a size 48 glyph has a box just 34 wide.
    uiKit::Label("Text", digit, "0", kCentre, {34, 58}, {0, 0}, 48, uiKit::kInk)->wrap = false;
  }
  auto* pill = uiKit::Panel("targetStep", o, kCentre, {156, 40}, {0, -38}, kPlate);
  // The animator sits on the pill itself because the clips colour, scale and shake the object they
  // run on.
  counter->targetStepAniCon = pill->object()->AddComponent<eng::Animator>(looks::TargetStep());
  uiKit::Label3("label", pill->object(), "目標", "Target", "目标", kCentre, {80, 32}, {-34, 0}, 17,
                Color(0.22f, 0.2f, 0.28f, 0.7f));
  counter->targetStepText =
      uiKit::Label("Text", pill->object(), "", kCentre, {60, 34}, {40, 0}, 24);
  Object* perfect =
      uiKit::Panel("perfectEffect", o, kCentre, {156, 36}, {0, -80}, uiKit::kGold)->object();
  uiKit::Icon("star", perfect, "ui/icon/star", {0, 0.5f}, Vec2(30), {20, 0}, uiKit::kWhite);
  uiKit::Label("Text", perfect, "PERFECT!", kCentre, {120, 30}, {12, 0}, 20, uiKit::kWhite);
  perfect->AddComponent<eng::Animator>(looks::Appear());
  // Starts switched off; switching it on is what plays the pop-in.
  perfect->SetActive(false);
  counter->perfectEffectObjects.push_back(perfect);
  return counter;
}

replayGage* BuildReplayGage(Object* canvas) {
  // Under the top row of counters: the field stays in view during a replay.
  Object* o = uiKit::Node("replayGage", canvas, {0.5f, 1}, {300, 96}, {0, -262});
  auto* gage = o->AddComponent<replayGage>();
  // The default state of this controller has scale zero, so the gauge stays invisible, though
  // active, until "open" is played.
  gage->gageAniCon = o->AddComponent<eng::Animator>(looks::PopIn());
  uiKit::Panel("plate", o, kCentre, {300, 96}, {0, 0}, kNight);
  uiKit::Label3("label", o, "リプレイ", "Replay", "回放", kCentre, {200, 24}, {0, 30}, 17,
                uiKit::kWhite);
  uiKit::Panel("bar", o, kCentre, {264, 18}, {0, 6}, Color(1, 1, 1, 0.25f));
  // Smaller than the bar by 6 both ways, which leaves an edge of 3 all round the fill.
  Object* fill = uiKit::Node("gage", o, kCentre, {258, 12}, {0, 6});
  gage->gage = fill->AddComponent<eng::Image>();
  gage->gage->color = uiKit::kGold;
  gage->gage->type = eng::Image::Type::filled;
  gage->gage->fillAmount = 0;
  const char* labels[] = {"▶", "▶▶", "▶▶▶"};
  // Centres lie at -86, 0 and 86; with buttons 78 wide that leaves gaps of 8.
  for (int i = 0; i < 3; ++i) {
    auto* b = uiKit::TextButton("speedButton_" + std::to_string(i), o, labels[i], kCentre, {78, 30},
                                {-86.0f + 86 * i, -26}, Color(1, 1, 1, 0.2f), 15);
    b->object()->FindChild("Text")->GetComponent<eng::Text>()->color = uiKit::kWhite;
    // The highlight starts off on all three buttons, so no speed is marked until something
    // switches one on.
    Object* mark = uiKit::Node("object", b->object(), kCentre, {78, 30});
    uiKit::Panel("isActive", mark, kCentre, {78, 30}, {0, 0}, Color(1.0f, 0.82f, 0.3f, 0.55f))
        ->object()
        ->SetActive(false);
    // The index is copied into the listener and equals the button's place in
    // replaySpeedChangeButtons, so both must keep the same order.
    b->onClick.AddListener([gage, i] { gage->PushSpeedButton(i); });
    gage->replaySpeedChangeButtons.push_back(b->object());
  }
  return gage;
}

eventTurn* BuildEventTurn(Object* canvas) {
  Object* o = uiKit::Node("eventTurn", canvas, {1, 1}, {124, 150}, {-76, -92});
  // Driven by the "next" animation: the gauge grows by one step per turn.
  o->AddComponent<eng::AnimatedValues>();
  o->AddComponent<eng::Animator>(looks::EventTurn());
  auto* turn = o->AddComponent<eventTurn>();
  // Three stacked discs make a ring: the gauge is 108 wide and the inner disc covers 80 of it,
  // leaving a band of 14. The back disc shows 5 beyond the gauge as a rim. The inner disc has to
  // come after the gauge, or the band would be a full pie.
  uiKit::Icon("back", o, "ui/circle", kCentre, Vec2(118), {0, 12}, kNight);
  turn->gageImage =
      uiKit::Icon("gage", o, "ui/circle", kCentre, Vec2(108), {0, 12}, Color(1.0f, 0.62f, 0.32f));
  turn->gageImage->type = eng::Image::Type::filled;
  turn->gageImage->fillMethod = eng::Image::FillMethod::radial360;
  turn->gageImage->fillOrigin = 2;
  turn->gageImage->fillAmount = 0;
  uiKit::Icon("inner", o, "ui/circle", kCentre, Vec2(80), {0, 12}, kNight);
  // Turning this centre node swings the star around the dial. The band runs from radius 40 to 54,
  // so an offset of 47 keeps the star in its middle.
  turn->rotateVecObject = uiKit::Node("rotateVec", o, kCentre, Vec2(10), {0, 12});
  uiKit::Icon("needle", turn->rotateVecObject, "ui/icon/star", kCentre, Vec2(26), {0, 47},
              uiKit::kGold);
  turn->turnText = uiKit::Label("turnText", o, "", kCentre, {80, 50}, {0, 12}, 38, uiKit::kWhite);
  uiKit::Label3("label", o, "イベントまで", "to the event", "距离事件", kCentre, {150, 22},
                {0, -62}, 15, uiKit::kInk);
  // Shown only by a stage with a world event.
  o->SetActive(false);
  return turn;
}
