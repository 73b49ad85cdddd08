/*
 * Builds the puzzle screen's widgets in code and connects their presses to the scene's components.
 * BuildClearMenu and BuildTutorials each create an object under the canvas and return its
 * component, while BuildPuzzleMenus fills containers that already exist and adds the first-stage
 * hints. The parts are tied together by object names: builders look up children such as "window",
 * "Text" or "ring" by the name another helper gave them, so a rename has to be made on both sides.
 * BuildPuzzleMenus belongs last, because it raises the clear menu and the tutorial windows by name
 * and links the hints to the manager's tutorial pop-up; whatever is absent by then is skipped
 * silently.
 */
#include "puzzleSceneMenus.h"

#include <functional>
#include <string>

#include "core/coreManager.h"
#include "engine/anim/animatedValues.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/image.h"
#include "engine/ui/inputField.h"
#include "engine/ui/keyBinding.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/sprites.h"
#include "engine/ui/text.h"
#include "puzzle/puzzleHint.h"
#include "puzzle/puzzleManager.h"
#include "puzzle/puzzleUndo.h"
#include "puzzleSceneBackGround.h"
#include "puzzleSceneMenuLooks.h"
#include "templates/ui/uiKit.h"
#include "ui/puzzle/clearTheme.h"
#include "ui/puzzle/hintView.h"
#include "ui/puzzle/menuButton.h"
#include "ui/puzzle/menuManager.h"
#include "ui/puzzle/moveButton.h"
#include "ui/puzzle/puzzleControlKeys.h"
#include "ui/puzzle/puzzleHowToPlayManager.h"
#include "ui/puzzle/stageClearMenu.h"
#include "ui/puzzle/tutorialPage.h"
#include "ui/puzzle/tutorialPicture.h"
#include "ui/puzzle/tutorialPopUp.h"
#include "ui/puzzle/tutorialText.h"
#include "ui/puzzle/undoButtons.h"

using eng::Color;
using eng::Object;
using eng::Vec2;
namespace looks = puzzleSceneMenuLooks;

namespace {

const Vec2 kCentre{0.5f, 0.5f};
const Vec2 kTop{0.5f, 1};
const Vec2 kBottom{0.5f, 0};

puzzleManager* Manager() {
  return eng::Scene::FindComponentOn<puzzleManager>("puzzleManager");
}

// A button that calls the controller when it is found (the scene's one manager).
void OnClickManager(eng::Button* button, std::function<void(puzzleManager&)> action) {
  // The listener outlives this call, so it keeps its own copy of the action. The manager is looked
  // up again at each press instead of being captured, so no pointer to it is stored, and a press
  // with no manager in the scene does nothing.
  button->onClick.AddListener([action] {
    if (puzzleManager* pm = Manager()) action(*pm);
  });
}

// A full-screen window: a shade that swallows presses and a panel "window".
Object* Window(const std::string& name, Object* canvas, Vec2 size) {
  // Returns the root, which carries the Animator. Content belongs in its child "window", so
  // callers fetch that child by name. The shade is created before the panel and therefore lies
  // beneath it.
  Object* root = uiKit::Node(name, canvas, kCentre, Vec2(0));
  eng::RectTransform::Of(root)->Stretch();
  root->AddComponent<eng::CanvasGroup>();
  uiKit::Fill("shade", root, uiKit::kShade, true);
  uiKit::Panel("window", root, kCentre, size, {0, 0}, uiKit::kPaper);
  root->AddComponent<eng::Animator>(looks::Window());
  return root;
}

// Returns the button without a listener, so each window attaches its own close call. The offset y
// is counted up from the window's bottom edge.
eng::Button* CloseButton(Object* window, float y) {
  auto* b = uiKit::TextButton("closeButton", window, "とじる", kBottom, {200, 64}, {0, y});
  uiKit::Translated(b->object()->FindChild("Text")->GetComponent<eng::Text>(), "Close", "关闭");
  return b;
}

// Lays the page out from the top down, with h as the picture height: the picture starts 24 below
// the top edge, the title covers h + 40 to h + 84, and the body covers h + 92 to h + 352. Changing
// the picture's scale moves everything below it, since each offset is derived from h.
Object* Page(Object* items, int id) {
  Object* page = uiKit::Node("tutorial_" + std::to_string(id), items, kCentre, Vec2(0));
  eng::RectTransform::Of(page)->Stretch();
  auto* p = page->AddComponent<tutorialPage>();
  p->tutorialID = id;
  const Vec2 pictureSize = Vec2(tutorialPicture::kWidth, tutorialPicture::kHeight) * 0.94f;
  // The frame shares the picture's anchor and position but is 12 units larger both ways, which
  // leaves a 6-unit border. It is made first so that the picture covers its middle.
  uiKit::Panel("frame", page, kTop, pictureSize + Vec2(12), {0, -24 - pictureSize.y / 2},
               Color(0.86f, 0.84f, 0.95f));
  p->picture =
      uiKit::Icon("picture", page, "ui/roundRect", kTop, pictureSize, {0, -24 - pictureSize.y / 2});
  p->title = uiKit::Label("title", page, "", kTop, {440, 44}, {0, -pictureSize.y - 62}, 30);
  p->body = uiKit::Label("body", page, "", kTop, {430, 260}, {0, -pictureSize.y - 222}, 21,
                         uiKit::kInk, eng::TextAnchor::upperLeft);
  p->body->lineSpacing = 1.15f;
  // Every page fills the same area, so each starts hidden; two active pages would be drawn over
  // each other.
  page->SetActive(false);
  return page;
}

// Ids from 100 up are events and get their own colour and numbering. The badge counts from 1 in
// both groups: id 0 shows 1, id 4 shows 5, id 100 shows 100 - 99 = 1 and id 103 shows 4.
eng::Object* ListButton(Object* area, int id, tutorialPopUp* popUp) {
  const bool event = id >= 100;
  const Color color = event ? Color(0.78f, 0.72f, 0.98f) : Color(0.99f, 0.86f, 0.62f);
  auto* image =
      uiKit::Panel("tutorialButton_" + std::to_string(id), area, {0, 1}, {136, 128}, {0, 0}, color);
  Object* o = image->object();
  const std::string number = std::to_string(event ? id - 99 : id + 1);
  uiKit::Panel("badge", o, kTop, {44, 34}, {0, -24}, uiKit::kWhite);
  uiKit::Label("number", o, number, kTop, {44, 34}, {0, -24}, 22, uiKit::kInk);
  eng::Text* title = uiKit::Label("title", o, tutorialText::Get(id, coreManager::japanese).title,
                                  kTop, {124, 78}, {0, -82}, 17);
  uiKit::Translated(title, tutorialText::Get(id, coreManager::english).title,
                    tutorialText::Get(id, coreManager::chinese).title);
  // The pop-up and the id are captured by value, so each button opens its own page, and the pop-up
  // has to live as long as the button does.
  o->AddComponent<eng::Button>()->onClick.AddListener(
      [popUp, id] { popUp->TutorialItemPopUp_Open(id); });
  // A new button is hidden until other code activates it. Its position is still {0, 0}, the same
  // for every button, so placing it is also left to later code.
  o->SetActive(false);
  return o;
}

// One tab of the list: a button, its highlight and the area of its buttons.
Object* Tab(Object* window, tutorialPopUp* popUp, int index, const char* ja, const char* en,
            const char* zh, Object** highlight) {
  // With a width of 200 the left tab spans -210 to -10 and the right one 10 to 210, leaving a
  // 20-unit gap. Index 0 is the puzzle tab and any other index is treated as the event tab.
  const float x = index == 0 ? -110.0f : 110.0f;
  auto* button = uiKit::TextButton(index == 0 ? "tab_puzzle" : "tab_event", window, ja, kTop,
                                   {200, 58}, {x, -104}, Color(0.9f, 0.88f, 0.96f), 22);
  uiKit::Translated(button->object()->FindChild("Text")->GetComponent<eng::Text>(), en, zh);
  // The tab only reports its index. Highlight and area are handed back to the caller, which stores
  // them in the pop-up, so that TutorialPopUp_TabChange can reach both tabs.
  button->onClick.AddListener([popUp, index] { popUp->TutorialPopUp_TabChange(index); });
  *highlight = uiKit::Panel("isSelect", button->object(), kBottom, {170, 8}, {0, 6}, uiKit::kAccent)
                   ->object();
  Object* area = uiKit::Node(index == 0 ? "itemArea_puzzle" : "itemArea_event", window, kTop,
                             {tutorialPopUp::kAreaWidth, 10}, {0, -150});
  return area;
}

Object* ItemArea(Object* itemArea, const char* name) {
  Object* o = uiKit::Node(name, itemArea, kTop, {tutorialPopUp::kAreaWidth, 145}, {0, 0});
  auto* rt = eng::RectTransform::Of(o);
  // With the pivot on the top edge, a change of height extends the list downwards and leaves its
  // first row in place.
  rt->pivot = {0.5f, 1};
  rt->SetAnchoredPosition({0, 0});
  // The list is laid out 600 units wide; the window is narrower.
  o->SetLocalScale({0.78f, 0.78f, 1});
  return o;
}

// Without "menuSET" no fan menu is built. The items all start at {0, 0}, under the menu button,
// and are handed to menuManager through its menuButton list in the order of the table.
void FanMenu(Object* canvas) {
  Object* set = canvas->FindChild("menuSET");
  if (!set) return;
  struct Item {
    const char* name;
    const char* icon;
    Color color;
    std::function<void(puzzleManager&)> action;
  };
  const Item items[] = {
      {"menu_reset", "ui/icon/reset", uiKit::kAccentCool,
       [](puzzleManager& pm) { pm.PushResetButton(); }},
      {"menu_tutorial", "ui/puzzle/menu/book", Color(0.62f, 0.5f, 0.9f),
       [](puzzleManager& pm) {
         // The manager's pop-up is optional, so a press without one has no effect apart from the
         // fan menu's own reaction.
         if (pm.tutorialPopUp) pm.tutorialPopUp->TutorialPopUp_Open();
       }},
      {"menu_exit", "ui/icon/home", uiKit::kAccent, [](puzzleManager& pm) { pm.Exit(); }},
  };
  Object* root = uiKit::Node("menuManager", set, {0, 0}, Vec2(84));
  auto* menu = root->AddComponent<menuManager>();
  for (const Item& item : items) {
    eng::Button* b = uiKit::IconButton(item.name, set, item.icon, {0, 0}, 72, {0, 0}, item.color);
    b->object()->AddComponent<menuButton>();
    b->object()->AddComponent<eng::AnimatedValues>();
    b->object()->AddComponent<eng::Animator>(looks::MenuItem());
    // Each item gets two listeners, one for its action and one that tells the menu an item was
    // pressed. The action is copied into its listener because the table is a local that is gone
    // once this function returns.
    OnClickManager(b, item.action);
    b->onClick.AddListener([menu] { menu->PushAnyMenuButton(); });
    menu->menuButton.push_back(b->object());
  }
  // The menu button is drawn over its folded items.
  root->SetAsLastSibling();
  auto* disc = root->AddComponent<eng::Image>();
  disc->sprite = eng::Sprites::Get("ui/circle");
  disc->color = uiKit::kWhite;
  uiKit::Icon("icon", root, "ui/puzzle/menu/menu", kCentre, Vec2(46), {0, 0}, uiKit::kInk);
  root->AddComponent<eng::Button>()->onClick.AddListener([menu] { menu->PushMenuButton(); });
}

// The hint's ring, arrow, trail and captions over the field, under the controls.
void HintView(Object* canvas, eng::Button* button) {
  // Without a puzzleHint the function stops here, and the hint button is left with neither a
  // caption nor a press handler.
  auto* hint = eng::Scene::FindComponentOn<puzzleHint>("puzzleHint");
  if (!hint) return;
  Object* root = uiKit::Node("hintView", canvas, kCentre, Vec2(0));
  eng::RectTransform::Of(root)->Stretch();
  // This view is stretched over the whole screen, so it must let presses through or it would take
  // those meant for what lies below it.
  root->AddComponent<eng::CanvasGroup>()->blocksRaycasts = false;
  auto* view = root->AddComponent<hintView>();
  view->puzzleHint = hint;
  if (Object* cam = eng::Scene::Find("puzzleCamera"))
    view->camera = cam->GetComponent<eng::Camera>();
  // The trail first, so the ring and the arrow are drawn over it.
  for (size_t i = 0; i < puzzleHint::kMaxPathCells; ++i) {
    // One dot is made for each possible path cell up front, so showing a longer trail needs no new
    // objects. They start inactive, as do the ring, the arrow and the captions.
    Object* dot = uiKit::Icon("dot" + std::to_string(i), root, "ui/circle", {0, 0}, Vec2(16, 9),
                              {0, 0}, Color(1, 0.85f, 0.3f, 0.8f))
                      ->object();
    dot->SetActive(false);
    view->dots.push_back(dot);
  }
  view->ring = uiKit::Icon("ring", root, "ui/circle", {0, 0}, Vec2(40, 20), {0, 0},
                           Color(1, 0.8f, 0.2f, 0.7f))
                   ->object();
  view->ring->SetActive(false);
  view->arrow =
      uiKit::Icon("arrow", root, "ui/icon/arrow", {0, 0}, Vec2(56), {0, 0}, uiKit::kGold)->object();
  view->arrow->SetActive(false);
  const tutorialText::Pages texts = tutorialText::Load("texts/hint.txt");
  for (size_t i = 0; i < hintView::kCaptions; ++i) {
    // Gives an empty string when a language has fewer lines than there are captions. A short
    // translation therefore leaves a blank caption instead of reading past the end of its list.
    auto line = [&](coreManager::LanguageType language) {
      const std::vector<std::string>& lines = texts[language].lines;
      return i < lines.size() ? lines[i] : std::string();
    };
    // All captions occupy the same place below the top edge, so no more than one should be active
    // at a time.
    Object* back =
        uiKit::Panel("caption", root, kTop, {360, 56}, {0, -196}, Color(1, 1, 1, 0.85f))->object();
    uiKit::Label3("text", back, line(coreManager::japanese), line(coreManager::english),
                  line(coreManager::chinese), kCentre, {344, 52}, {0, 0}, 19, uiKit::kInk);
    back->SetActive(false);
    view->captions.push_back(back);
  }
  // The button says what it is: a bulb alone is easily passed by.
  uiKit::Label3("label", button->object(), texts[coreManager::japanese].title,
                texts[coreManager::english].title, texts[coreManager::chinese].title, kBottom,
                {90, 20}, {0, -12}, 15, uiKit::kInk);
  button->onClick.AddListener([hint] { hint->Press(); });
}

// Undo and redo beside the fan menu that holds the retry, and the hint below them.
void UndoButtons(Object* canvas) {
  Object* set = canvas->FindChild("menuSET");
  auto* undo = eng::Scene::FindComponentOn<puzzleUndo>("puzzleUndo");
  // Both the container and the undo component are required. If either is missing, the hint button
  // and the hint view are not built either, since they are created further down in this function.
  if (!set || !undo) return;
  auto* buttons = uiKit::Node("undoButtons", set, {0, 0}, Vec2(0))->AddComponent<undoButtons>();
  buttons->puzzleUndo = undo;
  // This may be null in a scene without hints; the hint button is created all the same.
  buttons->puzzleHint = eng::Scene::FindComponentOn<puzzleHint>("puzzleHint");
  buttons->undoButton = uiKit::IconButton("undoButton", set, "ui/puzzle/menu/undo", {0, 0}, 64,
                                          {0, 0}, uiKit::kAccentCool);
  buttons->redoButton = uiKit::IconButton("redoButton", set, "ui/puzzle/menu/undo", {0, 0}, 64,
                                          {0, 0}, uiKit::kAccentCool);
  // Redo reuses the undo picture, mirrored by a negative x scale. Only the icon child is flipped,
  // which leaves the button's own rectangle and its press area untouched.
  buttons->redoButton->object()->FindChild("icon")->SetLocalScale({-1, 1, 1});
  puzzleControlKeys::BindUndo(*buttons->undoButton->object()->AddComponent<eng::KeyBinding>());
  puzzleControlKeys::BindRedo(*buttons->redoButton->object()->AddComponent<eng::KeyBinding>());
  buttons->undoButton->onClick.AddListener([buttons] { buttons->PushUndoButton(); });
  buttons->redoButton->onClick.AddListener([buttons] { buttons->PushRedoButton(); });
  buttons->hintButton =
      uiKit::IconButton("hintButton", set, "ui/puzzle/menu/hint", {0, 0}, 64, {0, 0}, uiKit::kGold);
  buttons->hintButton->object()->AddComponent<eng::KeyBinding>(puzzleControlKeys::Hint());
  // Comes after the hint button is made, because the view adds its caption and press handler to
  // that button.
  HintView(canvas, buttons->hintButton);
}

// Does nothing without the menu object, but the manager must not be null once there is one, as its
// text is read below.
void DebugMenu(Object* menu, puzzleManager* manager) {
  if (!menu) return;
  uiKit::Panel("panel", menu, kTop, {520, 70}, {0, -190}, Color(0.15f, 0.13f, 0.2f, 0.8f));
  struct Step {
    const char* label;
    int plus;
    float x;
  };
  // The three step buttons are 62 wide and 70 apart, leaving gaps of 8. Together with the field
  // (-5 to 105) and the jump button (125 to 235) they stay within the panel's -260 to 260.
  for (const Step& s : {Step{"-1", -1, -205}, Step{"+1", 1, -135}, Step{"+10", 10, -65}}) {
    auto* b = uiKit::TextButton(std::string("next_") + s.label, menu, s.label, kTop, {62, 50},
                                {s.x, -190}, uiKit::kAccentCool, 22);
    // s refers to an element of the loop's temporary list, so the handler is given a plain copy of
    // the number.
    const int plus = s.plus;
    OnClickManager(b, [plus](puzzleManager& pm) { pm.PushDebugButton_NextStage(plus); });
  }
  auto* field = uiKit::Panel("jumpField", menu, kTop, {110, 50}, {50, -190}, uiKit::kWhite);
  auto* input = field->object()->AddComponent<eng::InputField>();
  input->contentType = eng::InputField::ContentType::integerNumber;
  input->characterLimit = 2;
  // The manager's own text object is moved into the field and becomes its text component, so what
  // is typed lands in the text the manager already holds. This is why the jump button passes no
  // number.
  if (eng::Text* t = manager->debugJumpToStageIDText) {
    t->object()->SetParent(field->object(), false);
    eng::RectTransform::Of(t->object())->Stretch({8, 2}, {8, 2});
    t->fontSize = 24;
    t->color = uiKit::kInk;
    t->alignment = eng::TextAnchor::middleCenter;
    input->textComponent = t;
  }
  auto* jump =
      uiKit::TextButton("jump", menu, "Jump", kTop, {110, 50}, {180, -190}, uiKit::kAccent, 22);
  OnClickManager(jump, [](puzzleManager& pm) { pm.PushDebugButton_JumpStage(); });
}

void ClearBanner(Object* stageClear) {
  if (!stageClear) return;
  Object* banner = uiKit::Node("banner", stageClear, {0.5f, 0.7f}, {480, 150});
  banner->AddComponent<eng::Animator>(looks::Banner());
  for (const char* g : {"gear_L", "gear_R"}) {
    // Character 5 of "gear_L" or "gear_R" is the side letter. The name thus decides the position,
    // and a new name must keep that letter in the same place.
    const float x = g[5] == 'L' ? -205.0f : 205.0f;
    uiKit::Icon(g, banner, "ui/icon/gear", kCentre, Vec2(120), {x, 8}, uiKit::kGold);
  }
  uiKit::Panel("ribbon", banner, kCentre, {400, 104}, {0, 0}, uiKit::kAccent);
  uiKit::Panel("ribbonLight", banner, kCentre, {384, 40}, {0, 24}, Color(1, 1, 1, 0.18f));
  uiKit::Label3("Text", banner, "ステージクリア！", "Stage clear!", "过关！", kCentre, {380, 90},
                {0, 0}, 46, uiKit::kWhite);
  for (int i = 0; i < 3; ++i) {
    // The stars sit at x = -60, 0 and 60. The middle one, i == 1, is larger (54 against 40) and
    // higher (78 against 66), which forms an arch over the ribbon.
    uiKit::Icon("star" + std::to_string(i), banner, "ui/icon/star", kCentre, Vec2(i == 1 ? 54 : 40),
                {-60.0f + 60 * i, i == 1 ? 78.0f : 66.0f}, uiKit::kGold);
  }
  // BuildPuzzleMenus raises "stageClear" above the clear menu, so the banner must not catch
  // presses on their way to the buttons.
  banner->AddComponent<eng::CanvasGroup>()->blocksRaycasts = false;
  banner->AddComponent<clearTheme>();
}

void MissBanner(Object* miss) {
  if (!miss) return;
  Object* ribbon =
      uiKit::Panel("ribbon", miss, {0.5f, 0.62f}, {340, 96}, {0, 0}, Color(0.45f, 0.42f, 0.62f))
          ->object();
  uiKit::Label3("Text", ribbon, "ミス…", "Miss...", "失败…", kCentre, {320, 84}, {0, 0}, 44,
                uiKit::kWhite);
  // The animator sits on the ribbon and not on the miss object, so the parent's own transform and
  // components are left to whoever controls it.
  ribbon->AddComponent<eng::Animator>(looks::Appear());
}

void Hints(Object* canvas) {
  Object* o = uiKit::Node("puzzleHowToPlayManager", canvas, kCentre, Vec2(0));
  eng::RectTransform::Of(o)->Stretch();
  auto* htp = o->AddComponent<puzzleHowToPlayManager>();
  // Each hint is a full-screen holder with the bubble inside it. The holder is what gets shown or
  // hidden, and the rings are added to it later, so they appear and vanish together with their
  // bubble. The pulse is attached to the bubble alone.
  auto bubble = [o](const char* name, const char* ja, const char* en, const char* zh, Vec2 anchor,
                    Vec2 position) {
    Object* hint = uiKit::Node(name, o, kCentre, Vec2(0));
    eng::RectTransform::Of(hint)->Stretch();
    Object* b = uiKit::Panel("bubble", hint, anchor, {330, 64}, position, uiKit::kGold)->object();
    uiKit::Label3("Text", b, ja, en, zh, kCentre, {316, 56}, {0, 0}, 22);
    b->AddComponent<eng::Animator>(looks::Pulse());
    hint->SetActive(false);
    return hint;
  };
  htp->htp_charaMove = bubble("htp_charaMove", "矢印をタップして 動かそう", "Tap an arrow to move",
                              "点击箭头来移动", {0.5f, 0}, {0, 330});
  htp->htp_cameraRotate =
      bubble("htp_cameraRotate", "画面をドラッグして 見まわそう", "Drag the screen to look around",
             "拖动画面来转动视角", kCentre, {0, 120});
  htp->htp_charaChange = bubble("htp_charaChange", "タップで キャラクターチェンジ",
                                "Tap to change character", "点击切换角色", {0.5f, 0}, {0, 330});
  // A pulsing ring in a holder that the hint component moves.
  auto ring = [](const std::string& name, Object* parent) {
    Object* holder = uiKit::Node(name, parent, kCentre, Vec2(10));
    Object* r =
        uiKit::Icon("ring", holder, "ui/ring", kCentre, Vec2(96), {0, 0}, uiKit::kGold)->object();
    r->AddComponent<eng::Animator>(looks::Pulse());
    return holder;
  };
  Object* buttons = canvas->FindChild("moveButtonOrigine/moveButton/buttonSET");
  auto* pad = canvas->FindChild("moveButtonOrigine/moveButton")
                  ? canvas->FindChild("moveButtonOrigine/moveButton")->GetComponent<moveButton>()
                  : nullptr;
  for (size_t i = 0; i < htp->htp_moveButtonVec.size(); ++i) {
    htp->htp_moveButtonVec[i] = ring("htp_moveButtonVec_" + std::to_string(i), htp->htp_charaMove);
    // The arrows are found through the names that the moveButton component holds, so index i means
    // the same direction in both components. If the pad or its button set is missing, this
    // assignment is skipped.
    if (buttons && pad) htp->moveButton[i] = buttons->FindChild(pad->moveButtonString[i]);
    if (eng::Object* arrow = htp->moveButton[i]) {
      // The ring sits just around the arrow.
      const Vec2 size = eng::RectTransform::Of(arrow)->size() * 1.2f;
      eng::RectTransform::Of(htp->htp_moveButtonVec[i]->FindChild("ring"))->sizeDelta = size;
    }
  }
  htp->charaChangeButtonVec = ring("charaChangeButtonVec", htp->htp_charaChange);
  // Searches the tree depth first and returns the first match, so the button may sit at any depth
  // under the canvas. The function calls itself through a reference to this local variable, so it
  // must not be stored or used after Hints returns.
  std::function<Object*(Object*)> find = [&find](Object* at) -> Object* {
    if (at->name() == "charaChangeButton") return at;
    for (Object* c : at->children()) {
      if (Object* hit = find(c)) return hit;
    }
    return nullptr;
  };
  htp->charaChangeButton = find(canvas);
  if (htp->charaChangeButton) {
    const Vec2 size = eng::RectTransform::Of(htp->charaChangeButton)->size() * 1.25f;
    eng::RectTransform::Of(htp->charaChangeButtonVec->FindChild("ring"))->sizeDelta = size;
  }
}

}  // namespace

stageClearMenu* BuildClearMenu(Object* canvas) {
  looks::RegisterIcons();
  // BuildPuzzleMenus looks this object up by name when it sets the drawing order.
  Object* o = uiKit::Node("stageClearMenu", canvas, kBottom, {500, 300}, {0, 250});
  auto* menu = o->AddComponent<stageClearMenu>();
  struct Spec {
    const char* name;
    const char* icon;
    const char* ja;
    const char* en;
    const char* zh;
    Vec2 size, position;
    Color color;
    std::function<void(puzzleManager&)> action;
  };
  const Spec specs[] = {
      {"button_nextStage",
       "ui/puzzle/menu/next",
       "つぎのステージ",
       "Next stage",
       "下一关",
       {320, 92},
       {0, 60},
       uiKit::kAccent,
       [](puzzleManager& pm) { pm.PushNextStagebutton(); }},
      {"button_replay",
       "ui/puzzle/menu/replay",
       "リプレイ",
       "Replay",
       "回放",
       {220, 76},
       {-120, -60},
       uiKit::kAccentCool,
       [](puzzleManager& pm) { pm.PushReplayButton(); }},
      {"button_back",
       "ui/icon/home",
       "もどる",
       "Back",
       "返回",
       {220, 76},
       {120, -60},
       Color(0.62f, 0.5f, 0.9f),
       [](puzzleManager& pm) { pm.Exit(); }},
  };
  // The slots follow the order of specs: 0 is next, 1 is replay, 2 is back. Reordering the table
  // means changing the three assignments after the loop as well.
  eng::Animator* animators[3] = {};
  for (int i = 0; i < 3; ++i) {
    const Spec& s = specs[i];
    eng::Button* b = uiKit::TextButton(s.name, o, s.ja, kCentre, s.size, s.position, s.color, 26);
    eng::Text* label = b->object()->FindChild("Text")->GetComponent<eng::Text>();
    uiKit::Translated(label, s.en, s.zh);
    label->color = uiKit::kWhite;
    // Moves the label right to make room for the icon. The icon is half the button's height and
    // centred 0.45 of the height from the left edge: on the 92-high button it is 46 wide and spans
    // about 18 to 64.
    eng::RectTransform::Of(label->object())->SetAnchoredPosition({22, 0});
    uiKit::Icon("icon", b->object(), s.icon, {0, 0.5f}, Vec2(s.size.y * 0.5f),
                {s.size.y * 0.45f, 0}, uiKit::kWhite);
    OnClickManager(b, s.action);
    animators[i] = b->object()->AddComponent<eng::Animator>(looks::PopIn());
  }
  menu->button_nextStage = animators[0];
  menu->button_replay = animators[1];
  menu->button_back = animators[2];
  return menu;
}

tutorialPopUp* BuildTutorials(Object* canvas) {
  Object* list = Window("tutorialPopUp", canvas, {500, 780});
  // One component on the list window drives both windows; the second window's animator is stored
  // in it below. The two close buttons call different methods, so closing a page is separate from
  // closing the list.
  auto* popUp = list->AddComponent<tutorialPopUp>();
  popUp->tutorialPopUpAniCon = list->GetComponent<eng::Animator>();
  Object* window = list->FindChild("window");
  uiKit::Label3("title", window, "あそびかた", "How to play", "玩法说明", kTop, {440, 50}, {0, -44},
                32);
  Object* area = Tab(window, popUp, 0, "パズル", "Puzzles", "谜题", &popUp->tabIsSelect_puzzle);
  popUp->itemArea_puzzle = area;
  popUp->tutorialItemArea_puzzle = ItemArea(area, "tutorialItemArea_puzzle");
  area = Tab(window, popUp, 1, "イベント", "Events", "事件", &popUp->tabIsSelect_event);
  popUp->itemArea_event = area;
  popUp->tutorialItemArea_event = ItemArea(area, "tutorialItemArea_event");
  for (int id : tutorialText::AllIDs()) {
    if (id == 15) continue;  // read on its stages only
    // Uses the same limit of 100 as ListButton, so a button's colour and number agree with the tab
    // it is placed under.
    ListButton(id < 100 ? popUp->tutorialItemArea_puzzle : popUp->tutorialItemArea_event, id,
               popUp);
  }
  uiKit::Label3("note", window, "ステージで見た説明を もう一度 読めます",
                "Read again the tips you have met on the stages", "可以再次阅读在关卡中看过的说明",
                kBottom, {440, 40}, {0, 108}, 17, Color(0.22f, 0.2f, 0.28f, 0.7f));
  CloseButton(window, 50)->onClick.AddListener([popUp] { popUp->TutorialPopUp_Close(); });

  Object* item = Window("tutorialItemPopUp", canvas, {500, 800});
  popUp->tutorialItemPopUpAniCon = item->GetComponent<eng::Animator>();
  Object* items = uiKit::Node("tutorialItems", item->FindChild("window"), kCentre, Vec2(0));
  eng::RectTransform::Of(items)->Stretch();
  // Pages are made for every id, including the one the list leaves out, so that tutorial has a
  // page although no list button leads to it.
  for (int id : tutorialText::AllIDs()) Page(items, id);
  CloseButton(item->FindChild("window"), 50)->onClick.AddListener([popUp] {
    popUp->TutorialItemPopUp_Close();
  });
  return popUp;
}

puzzleBackGround* BuildBackGround() {
  return puzzleSceneBackGround::Build();
}

void BuildPuzzleMenus(Object* canvas, puzzleManager* manager) {
  looks::RegisterIcons();
  // The containers are stretched over the canvas first, so that anchors used inside them, such as
  // {0.5, 0.7}, refer to the whole screen. A missing container is skipped.
  for (const char* name : {"menuSET", "debugMenu", "stageClear", "clearObject", "puzzleMiss"}) {
    if (Object* o = canvas->FindChild(name)) eng::RectTransform::Of(o)->Stretch();
  }
  FanMenu(canvas);
  UndoButtons(canvas);
  DebugMenu(manager->debugMenuObject, manager);
  ClearBanner(manager->stageClearObject);
  MissBanner(manager->puzzleMissObject);
  if (Object* dim = canvas->FindChild("clearObject")) {
    uiKit::Fill("dim", dim, Color(0.1f, 0.08f, 0.16f, 0.22f));
  }
  Hints(canvas);
  // Has to follow Hints, which creates the "puzzleHowToPlayManager" object looked up here.
  if (manager->tutorialPopUp) {
    manager->tutorialPopUp->puzzleHowToPlayManagerScript =
        eng::Scene::FindComponentOn<puzzleHowToPlayManager>("puzzleHowToPlayManager");
  }
  // Drawing order on top of the controls: the clear screen, the hints, the windows.
  for (const char* name : {"clearObject", "stageClearMenu", "stageClear", "puzzleHowToPlayManager",
                           "tutorialPopUp", "tutorialItemPopUp"}) {
    // Each call moves its object to the end, so the last name in the list finishes on top. A
    // tutorial page thereby covers the tutorial list, and both cover the clear screen.
    if (Object* o = canvas->FindChild(name)) o->SetAsLastSibling();
  }
}
