/*
 * Builds the stage select's widgets in code and connects them to one stageSelectManager in both
 * directions. The builders store pointers to the pieces they make in the manager's fields, and
 * button listeners call back into the manager, which decides what happens. The listeners hold the
 * manager as a raw pointer, so it must exist before the builders run and must outlive the buttons.
 * Parts that appear later are built up front and start inactive or at scale 0. Object, clip and
 * state names are part of the contract, because other code finds and plays these pieces by name.
 */
#include "stageSelectPreview.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animationClip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animatorController.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/image.h"
#include "engine/ui/keyBinding.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "stage/puzzleData.h"
#include "stageSelectLook.h"
#include "templates/ui/uiKit.h"
#include "ui/select/aspectPlacement.h"
#include "ui/select/clearScore.h"
#include "ui/select/stageSelectManager.h"
#include "ui/select/totalScoreWindow.h"
#include "ui/select/worldDot.h"
#include "ui/select/worldDotManager.h"

namespace {

using eng::AnimationClip;
using eng::Ease;
using eng::Object;
using eng::Vec2;
using eng::Vec3;

// The controller is a function-local static, so its clips are built on the first call and shared
// by later ones. The CanvasGroup and the Animator are added per object, so calling this twice on
// one object would add both twice.
eng::Animator* WindowAnimator(Object* o) {
  static const auto controller = [] {
    // A resting pose rather than a movement: single keys at time 0 hold scale and alpha at 0.
    auto hidden = std::make_shared<AnimationClip>("null", 0.01f);
    hidden->Scale("", {{0, Vec3(0)}}).Alpha("", {{0, 0.0f}});
    auto open = std::make_shared<AnimationClip>("open", 0.35f);
    open->Scale("", {{0, Vec3(0.7f)}, {0.35f, Vec3(1), Ease::outBack}})
        .Alpha("", {{0, 0.0f}, {0.2f, 1.0f}});
    // Starts from scale 0.94 and alpha 0.6 instead of 0, so an already open window gives a short
    // pulse and does not vanish between two stages.
    auto change = std::make_shared<AnimationClip>("change", 0.3f);
    change->Scale("", {{0, Vec3(0.94f)}, {0.3f, Vec3(1), Ease::outBack}})
        .Alpha("", {{0, 0.6f}, {0.15f, 1.0f}});
    // Alpha reaches 0 at 0.19 s, while the scale is still 0.8. The last 0.01 s then drops the
    // scale to 0, so the collapse happens when the window can no longer be seen.
    auto close = std::make_shared<AnimationClip>("close", 0.2f);
    close->Scale("", {{0, Vec3(1)}, {0.19f, Vec3(0.8f)}, {0.2f, Vec3(0)}})
        .Alpha("", {{0, 1.0f}, {0.19f, 0.0f}});
    // Swells to 1.06 by 0.12 s, then shrinks to 0.4 while alpha runs to 0 over the whole 0.4 s.
    // Unlike "close" it ends at a nonzero scale, so only the alpha hides the window.
    auto start = std::make_shared<AnimationClip>("start", 0.4f);
    start->Scale("", {{0, Vec3(1)}, {0.12f, Vec3(1.06f)}, {0.4f, Vec3(0.4f), Ease::in}})
        .Alpha("", {{0, 1.0f}, {0.4f, 0.0f}});
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddState("null", hidden)
        .AddState("open", open)
        .AddState("change", change)
        .AddState("close", close)
        .AddState("start", start);
    return c;
  }();
  o->AddComponent<eng::CanvasGroup>();
  return o->AddComponent<eng::Animator>(controller);
}

eng::Button* OnClick(eng::Button* b, std::function<void()> f) {
  b->onClick.AddListener(std::move(f));
  return b;
}

// Makes the look of an arrow only; the caller adds the button and key. The two children hold a
// bright and a dim version, and both are left active here, so choosing between them is up to other
// code.
Object* Arrow(const std::string& name, Object* parent, float x, bool left) {
  Object* o = uiKit::Node(name, parent, {0.5f, 1}, Vec2(76), {x, -140});
  // Fully transparent, but it gives the button added later a 76-unit area to hit, a little larger
  // than the 64-unit disc.
  o->AddComponent<eng::Image>()->color = eng::Color(1, 1, 1, 0);
  for (const char* state : {"object_on", "object_off"}) {
    const bool on = std::string(state) == "object_on";
    Object* s = uiKit::Node(state, o, {0.5f, 0.5f}, Vec2(76), {0, 0});
    uiKit::Icon("disc", s, "ui/circle", {0.5f, 0.5f}, Vec2(64), {0, 0},
                on ? uiKit::kAccent : eng::Color(1, 1, 1, 0.18f));
    Object* icon = uiKit::Icon("icon", s, "ui/icon/arrow", {0.5f, 0.5f}, Vec2(36), {0, 0},
                               on ? uiKit::kWhite : eng::Color(1, 1, 1, 0.4f))
                       ->object();
    // The shared arrow picture points right, so the left one is turned half a circle.
    if (left) icon->SetLocalEulerAngles({0, 0, 180});
  }
  return o;
}

// The widths assume eight worlds. Dots sit at 34 * (w + 0.5) from the row's left edge, so world 0
// is at 17 and world 7 at 255. The track is 34 * 7 = 238 long, exactly the distance between those
// two centres. If kWorldCount changes, the 8 and the 7 must change with it.
worldDotManager* Dots(Object* parent) {
  constexpr float kGap = 34;
  Object* row = uiKit::Node("worldDotManager", parent, {0.5f, 1}, {kGap * 8, 30}, {0, -184});
  auto* dots = row->AddComponent<worldDotManager>();
  // A faint track shows how far the row will go.
  Object* track = uiKit::Node("track", parent, {0.5f, 1}, {kGap * 7, 4}, {0, -184});
  track->AddComponent<eng::Image>()->color = eng::Color(1, 1, 1, 0.16f);
  track->GetComponent<eng::Image>()->raycastTarget = false;
  // The track is created after the row but takes its sibling position, which pushes the row behind
  // it in the order and so draws the dots on top.
  track->SetSiblingIndex(row->GetSiblingIndex());
  for (int w = 0; w < puzzleData::kWorldCount; ++w) {
    Object* dot = uiKit::Node("worldDot_" + std::to_string(w), row, {0, 0.5f}, Vec2(22),
                              {kGap * (w + 0.5f), 0});
    Object* bridge = uiKit::Node("bridgeOrigin", dot, {0.5f, 0.5f}, {kGap, 6}, {0, 0});
    // With the pivot on its left edge, the bridge starts at this dot's centre and runs one gap, 34
    // units, to the centre of the next.
    eng::RectTransform::Of(bridge)->pivot = {0, 0.5f};
    bridge->AddComponent<eng::Image>()->color = eng::Color(1, 1, 1, 0.55f);
    bridge->GetComponent<eng::Image>()->raycastTarget = false;
    uiKit::Icon("dot", dot, "ui/circle", {0.5f, 0.5f}, Vec2(16), {0, 0},
                selectLook::WorldButton(w));
    Object* on =
        uiKit::Icon("worldDotIsOn", dot, "ui/ring", {0.5f, 0.5f}, Vec2(28), {0, 0}, uiKit::kWhite)
            ->object();
    on->SetActive(false);
    // Added last, once the bridge, dot and ring children exist.
    dot->AddComponent<worldDot>();
  }
  return dots;
}

// Places a caption and a value side by side in the right half of the window, clear of the stage
// icon on the left. The value starts empty, and its Text is returned so that the manager can fill
// it.
eng::Text* Stat(Object* window, const std::string& name, const char* ja, const char* en,
                const char* zh, float y) {
  uiKit::Label3(name + "Label", window, ja, en, zh, {0.5f, 1}, {120, 34}, {55, y}, 20,
                eng::Color(0.45f, 0.42f, 0.52f), eng::TextAnchor::middleLeft);
  return uiKit::Label(name, window, "", {0.5f, 1}, {90, 44}, {170, y}, 32, uiKit::kInk,
                      eng::TextAnchor::middleRight);
}

}  // namespace

void BuildStageSelectTopBar(Object* canvas, stageSelectManager* manager) {
  Object* bar = uiKit::Node("topBar", canvas, {0.5f, 1}, {540, 90}, {0, -52});
  // Across the whole top edge: the back button and counters sit in the corners.
  auto* barRect = eng::RectTransform::Of(bar);
  // These anchors replace the centred ones from Node. With the bar stretched between the corners,
  // a sizeDelta width of 0 means the full canvas width, not zero. The position is set again last
  // because it is measured from the anchors.
  barRect->anchorMin = {0, 1};
  barRect->anchorMax = {1, 1};
  barRect->sizeDelta = {0, 90};
  barRect->SetAnchoredPosition({0, -52});
  auto* back = uiKit::IconButton("backToTitle", bar, "ui/icon/home", {0, 0.5f}, 64, {48, 0},
                                 eng::Color(1, 1, 1, 0.9f));
  // The button plate is nearly white, so the icon takes the dark ink colour to stand out.
  back->object()->FindChild("icon")->GetComponent<eng::Image>()->color = uiKit::kInk;
  OnClick(back, [manager] { manager->PushBackToTitleButton(); });
  back->object()->AddComponent<eng::KeyBinding>(std::vector<eng::Key>{eng::Key::escape});

  Object* score =
      uiKit::Panel("clearScore", bar, {1, 0.5f}, {200, 56}, {-112, 0}, selectLook::kBarPaper)
          ->object();
  auto* counters = score->AddComponent<clearScore>();
  uiKit::Icon("clearIcon", score, "ui/icon/check", {0, 0.5f}, Vec2(30), {24, 0},
              selectLook::kClearMark);
  // The "0" here and in perfectText is a placeholder until the counters are written.
  counters->clearText = uiKit::Label("clearText", score, "0", {0, 0.5f}, {60, 40}, {70, 0}, 28);
  uiKit::Icon("perfectIcon", score, "ui/icon/star", {0, 0.5f}, Vec2(30), {120, 0}, uiKit::kGold);
  counters->perfectText =
      uiKit::Label("perfectText", score, "0", {0, 0.5f}, {60, 40}, {164, 0}, 28);
  manager->clearScore = counters;
}

void BuildStageSelectPreview(Object* canvas, Object* puzzleMenu, stageSelectManager* manager) {
  manager->planetNameText = uiKit::Label("planetName", puzzleMenu, "", {0.5f, 1}, {380, 50},
                                         {0, -140}, 34, uiKit::kWhite);
  manager->moveWorldLeft = Arrow("moveWorldLeft", puzzleMenu, -222, true);
  manager->moveWorldright = Arrow("moveWorldright", puzzleMenu, 222, false);
  auto* left = manager->moveWorldLeft->AddComponent<eng::Button>();
  // Passes only a direction, -1 here and 1 for the right arrow. The builder does not know the
  // viewed world, so the ends of the range are the manager's business.
  OnClick(left, [manager] { manager->PushWorldMoveButton(-1); });
  manager->moveWorldLeft->AddComponent<eng::KeyBinding>(std::vector<eng::Key>{eng::Key::left});
  auto* right = manager->moveWorldright->AddComponent<eng::Button>();
  OnClick(right, [manager] { manager->PushWorldMoveButton(1); });
  manager->moveWorldright->AddComponent<eng::KeyBinding>(std::vector<eng::Key>{eng::Key::right});
  Dots(puzzleMenu);

  // Under the window: what to do while no stage is chosen.
  eng::Text* hint =
      uiKit::Label3("chooseStageHint", puzzleMenu, "ステージをえらんでね", "Choose a stage",
                    "请选择关卡", {0.5f, 0}, {440, 50}, {0, 490}, 26, eng::Color(1, 1, 1, 0.75f));
  auto* hintPlace = hint->object()->AddComponent<aspectPlacement>();
  // The same two placements as the window below. The hint is created first, so an open window
  // covers it; move both together or the hint will show beside the window.
  hintPlace->portrait = {{0.5f, 0}, {0, 490}};
  hintPlace->landscape = {{0.5f, 0}, {262, 270}};
  Object* window = uiKit::Panel("demoWindow", puzzleMenu, {0.5f, 0}, {480, 220}, {0, 490},
                                selectLook::kWindowPaper)
                       ->object();
  manager->demoWindowAniCon = WindowAnimator(window);
  // Beside the buttons on a wide screen.
  auto* place = window->AddComponent<aspectPlacement>();
  place->portrait = {{0.5f, 0}, {0, 490}};
  place->landscape = {{0.5f, 0}, {262, 270}};
  uiKit::Panel("iconFrame", window, {0, 0.5f}, {200, 200}, {115, 0}, uiKit::kWhite);
  auto* icon = uiKit::Panel("stageIcon", window, {0, 0.5f}, {186, 186}, {115, 0}, uiKit::kWhite);
  // A simple image draws the stage picture whole instead of as a sliced frame. At 186 units inside
  // the 200-unit frame it leaves a white border of 7.
  icon->type = eng::Image::Type::simple;
  icon->raycastTarget = false;
  // Appends rather than assigns, so running this builder twice on one manager would leave two
  // icons in the list.
  manager->demoImages.push_back(icon);
  manager->targetStepText = Stat(window, "targetStep", "目標", "Target", "目标", -34);
  manager->highScoreStepText = Stat(window, "highScoreStep", "ベスト", "Best", "最佳", -74);

  // A wrapper around the button: the active flag and the pop animation act on this node, and the
  // button inside keeps its own transform.
  Object* replay = uiKit::Node("highScoreReplay", window, {0.5f, 1}, {210, 40}, {115, -118});
  auto* replayButton = uiKit::TextButton("button", replay, "", {0.5f, 0.5f}, {210, 40}, {0, 0},
                                         uiKit::kAccentCool, 20);
  eng::Text* replayText = replayButton->object()->FindChild("Text")->GetComponent<eng::Text>();
  replayText->text = "ベストをリプレイ";
  uiKit::Translated(replayText, "Replay best", "回放最佳");
  OnClick(replayButton, [manager] { manager->PushHighScoreReplay(); });
  auto pop = std::make_shared<AnimationClip>("highScorePlayButtonSET", 0.3f);
  pop->Scale("", {{0, Vec3(0.6f)}, {0.3f, Vec3(1), Ease::outBack}});
  auto* popAnimation = replay->AddComponent<eng::Animation>();
  popAnimation->AddClip(pop);
  manager->highScoreReplayButtonActiveObject = replay;
  manager->highScoreReplayButtonAnimation = popAnimation;
  replay->SetActive(false);

  auto* play = uiKit::TextButton("playButton", window, "", {0.5f, 0}, {210, 60}, {115, 40},
                                 uiKit::kAccent, 30);
  eng::Text* playText = play->object()->FindChild("Text")->GetComponent<eng::Text>();
  playText->text = "スタート";
  playText->color = uiKit::kWhite;
  uiKit::Translated(playText, "Start", "开始");
  OnClick(play, [manager] { manager->PushStartButton(); });
  play->object()->AddComponent<eng::KeyBinding>(
      std::vector<eng::Key>{eng::Key::enter, eng::Key::space, eng::Key::gamepadA});
  manager->playButton = play->object();
  // Hidden by scale while still active, unlike the replay node, which is switched off. Code that
  // shows it has to bring the scale back up; SetActive alone would change nothing.
  manager->playButton->SetLocalScale(Vec3(0));

  // The fly-in veil: a bright wash as the camera dives into the planet.
  eng::Image* veil = uiKit::Fill("canvas_effect_inToPlanet", canvas, eng::Color(1, 1, 1, 1));
  // The image itself is opaque white, and the group's alpha sets how much of it shows. The scene
  // builder looks the veil up under the canvas by name, so the name and the parent must stay as
  // they are.
  veil->object()->AddComponent<eng::CanvasGroup>();
  auto wash = std::make_shared<AnimationClip>("inToPlanet", 0.6f);
  wash->Alpha("", {{0, 0.0f}, {0.6f, 0.9f, Ease::in}});
  veil->object()->AddComponent<eng::Animation>()->AddClip(wash);
  // Left active without its clip running, the opaque fill would cover the screen in white.
  veil->object()->SetActive(false);
}

// The menu is returned, not stored here; the scene builder puts it in the manager's field.
eng::Object* BuildStageSelectChallengeMenu(Object* canvas, stageSelectManager* manager) {
  Object* menu = uiKit::Node("stageSelectMenu_challenge", canvas, {0.5f, 0}, {480, 300}, {0, 420});
  uiKit::Panel("frame", menu, {0.5f, 0.5f}, {480, 300}, {0, 0}, selectLook::kWindowPaper);
  uiKit::Label3("title", menu, "きろく", "Records", "纪录", {0.5f, 1}, {400, 50}, {0, -40}, 32);
  auto* records = uiKit::TextButton("recordsButton", menu, "", {0.5f, 0.5f}, {360, 70}, {0, 10},
                                    uiKit::kAccent, 28);
  eng::Text* recordsText = records->object()->FindChild("Text")->GetComponent<eng::Text>();
  recordsText->text = "レコード一覧";
  recordsText->color = uiKit::kWhite;
  uiKit::Translated(recordsText, "All records", "纪录一览");
  OnClick(records, [manager] { manager->OpenPopUp_RecordManager(); });
  auto* total = uiKit::TextButton("totalScoreButton", menu, "", {0.5f, 0.5f}, {360, 70}, {0, -90},
                                  uiKit::kAccentCool, 28);
  eng::Text* totalText = total->object()->FindChild("Text")->GetComponent<eng::Text>();
  totalText->text = "トータルスコア";
  totalText->color = uiKit::kWhite;
  uiKit::Translated(totalText, "Total score", "总分");
  OnClick(total, [] {
    // Looked up at click time because the scene instantiates this window after the menu is built,
    // and only if its resource exists. Without it the click does nothing. The items are created
    // before the window opens.
    if (auto* window = eng::Scene::FindComponentOn<totalScoreWindow>("totalScoreWindow")) {
      window->CreateItem();
      window->OpenWindow(true);
    }
  });
  auto open = std::make_shared<AnimationClip>("stageSelectMenuItem_open", 0.3f);
  open->Scale("", {{0, Vec3(0.8f)}, {0.3f, Vec3(1), Ease::outBack}});
  menu->AddComponent<eng::Animation>()->AddClip(open);
  return menu;
}

// The panel's top edge lies 120 units below the canvas top, just under the top bar, which ends at
// 97.
void BuildStageSelectDebugMenu(Object* canvas, stageSelectManager* manager) {
  Object* menu = uiKit::Panel("debugMenu", canvas, {0, 1}, {150, 560}, {85, -400},
                              eng::Color(0.12f, 0.1f, 0.2f, 0.82f))
                     ->object();
  menu->SetActive(false);
  manager->debugMenuObject = menu;
  float y = -30;
  // Captures y by reference, so calls stack downwards in the order they are made: centres at -30,
  // -65, -100 and so on, with 5 units between the 30-unit buttons. The 560-unit panel holds 15
  // buttons; five are fixed, which leaves room for ten worlds.
  auto add = [&](const std::string& name, const std::string& ja, const std::string& en,
                 const std::string& zh, std::function<void()> f) {
    auto* b = uiKit::TextButton(name, menu, "", {0.5f, 1}, {136, 30}, {0, y},
                                eng::Color(0.36f, 0.34f, 0.5f), 17);
    eng::Text* label = b->object()->FindChild("Text")->GetComponent<eng::Text>();
    label->color = uiKit::kWhite;
    uiKit::Say(label, ja, en, zh);
    OnClick(b, std::move(f));
    y -= 35;
  };
  add("debug_saveDataDelete", "セーブ削除", "Delete save", "删除存档",
      [manager] { manager->PushDebugButton_SaveDateDelete(); });
  add("debug_allStageClear", "全クリア", "All clear", "全部通关",
      [manager] { manager->PushDebugButton_AllStageClear(); });
  // The listener copies w, so each button keeps its own world number after the loop ends. Names
  // and labels count from 0, as the index does.
  for (int w = 0; w < puzzleData::kWorldCount; ++w) {
    const std::string n = std::to_string(w);
    add("debug_worldClear_" + n, "ワールド" + n + "クリア", "World " + n + " clear",
        "世界" + n + "通关", [manager, w] { manager->PushDebugButton_WorldClear(w); });
  }
  add("debug_allAutoPlay", "全オートプレイ", "All auto play", "全部自动游玩",
      [manager] { manager->PushDebugButton_AllAutoPlay(); });
  add("debug_rankingTest", "ランキングテスト", "Ranking test", "排行榜测试",
      [manager] { manager->PushDebugButton_RankingTest(); });
  add("debug_gssDataServerTest", "データテスト", "Store test", "数据测试",
      [manager] { manager->PushDebugButton_GSSDataServerTest(); });
}
