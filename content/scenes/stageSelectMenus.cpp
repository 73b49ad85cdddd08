/*
 * Builds the footer bar and the story and option menus, and connects their buttons to the
 * components that act on them. Each menu starts from MenuRoot, which supplies the titled window
 * and its opening clip, and then adds rows. The option menu also creates its pop-ups, places them
 * on the canvas instead of inside the menu, and stores them in optionButtonManager. Clicks go
 * through listeners that capture the component's pointer and often an index, so the order in which
 * rows and keys are created is part of the contract. Most captions pass through Say with Japanese,
 * English and Chinese text, in that order.
 */
#include "stageSelectMenus.h"

#include <array>
#include <memory>
#include <string>

#include "core/globalLanguageText.h"
#include "engine/anim/animation.h"
#include "engine/anim/animationClip.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "flowWidgets.h"
#include "templates/globalUI/popUpLook.h"
#include "templates/ui/uiKit.h"
#include "ui/title/globalFooterMenu.h"
#include "ui/title/optionButtonManager.h"
#include "ui/title/stageSelectMenu_story.h"
#include "ui/title/stageSelectMenu_storyButton.h"

namespace {

using eng::AnimationClip;
using eng::Ease;
using eng::Object;
using eng::Vec2;
using eng::Vec3;
using uiKit::Say;

constexpr float kFooterHeight = 118;
const eng::Color kMuted{0.62f, 0.6f, 0.66f, 1};
const eng::Color kDanger{0.9f, 0.38f, 0.36f, 1};

// Expects a child named "Text" that has a Text component; without one this would dereference null.
eng::Text* TextOf(eng::Button* b) {
  return b->object()->FindChild("Text")->GetComponent<eng::Text>();
}

// ---- footer -------------------------------------------------------------

eng::Animation* FooterAnimation(Object* button) {
  // The clips move the children "object" and "object/lit", so the button must have both under
  // these names. Automatic play is off because there are three clips to choose from by name.
  auto* a = button->AddComponent<eng::Animation>();
  a->playAutomatically = false;
  // The raised form lifts the icon by 16 units, enlarges it to 1.12 and shows the disc. The other
  // form runs the same path back, and both "none" and "close" use it.
  auto clip = [](const std::string& name, bool raised) {
    auto c = std::make_shared<AnimationClip>(name, 0.2f);
    c->Position("object", {{0, Vec3(0, raised ? 0.0f : 16.0f, 0)},
                           {0.2f, Vec3(0, raised ? 16.0f : 0.0f, 0), Ease::outBack}})
        .Scale("object", {{0.2f, Vec3(raised ? 1.12f : 1.0f)}})
        .Alpha("object/lit", {{0, raised ? 0.0f : 1.0f}, {0.2f, raised ? 1.0f : 0.0f}});
    return c;
  };
  a->AddClip(clip(globalFooterMenu::ANIMATION_CODE_open, true));
  a->AddClip(clip(globalFooterMenu::ANIMATION_CODE_none, false));
  a->AddClip(clip(globalFooterMenu::ANIMATION_CODE_close, false));
  return a;
}

}  // namespace

globalFooterMenu* BuildGlobalFooterMenu(
    Object* canvas, std::function<void(const std::string&)> pushFooterMenuButton) {
  Object* bar = uiKit::Node("globalFooterMenu", canvas, {0.5f, 0}, {0, kFooterHeight},
                            {0, kFooterHeight * 0.5f});
  // The node starts anchored to one point. Spreading the anchors from 0 to 1 with a width of 0
  // makes the bar as wide as the canvas, and its centre at half the height puts its lower edge on
  // the screen's bottom.
  auto* rt = eng::RectTransform::Of(bar);
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 0};
  uiKit::Fill("back", bar, {1, 0.97f, 0.9f, 0.96f}, true);
  auto* footer = bar->AddComponent<globalFooterMenu>();
  // This member holds the function passed in, not a manager object. It is moved, so the parameter
  // is empty from here on.
  footer->stageSelectManager = std::move(pushFooterMenuButton);
  struct Entry {
    const char* icon;
    const char *ja, *en, *zh;
  };
  // The order has to match footer->menuCode, because one index picks the name, the icon, the
  // animation and the value passed to Push_GlobalFooterMenu.
  const std::array<Entry, 4> entries = {{
      {"ui/icon/home", "パズル", "Puzzle", "谜题"},
      {"ui/icon/play", "ストーリー", "Story", "故事"},
      {"ui/icon/star", "きろく", "Records", "记录"},
      {"ui/icon/gear", "オプション", "Options", "设置"},
  }};
  Object* row = uiKit::Node("buttons", bar, {0.5f, 0.5f}, {520, kFooterHeight});
  for (int i = 0; i < 4; ++i) {
    // Gives x -195, -65, 65 and 195. Buttons 124 wide at steps of 130 leave 6 units between them.
    const float x = -195 + 130 * static_cast<float>(i);
    Object* b = uiKit::Node("footerButton_" + footer->menuCode[i], row, {0.5f, 0.5f},
                            {124, kFooterHeight}, {x, 0});
    auto* hit = b->AddComponent<eng::Image>();
    // Invisible but still the pointer target. It lies on the button and not on "object", so the
    // touch area stays put while the icon rises.
    hit->color = {1, 1, 1, 0};
    Object* object = uiKit::Node("object", b, {0.5f, 0.5f}, {124, kFooterHeight});
    // Starts transparent to match the lowered state; the open clip raises it to 1.
    uiKit::Icon("lit", object, "ui/circle", {0.5f, 0.5f}, {76, 76}, {0, 14}, uiKit::kAccent)
        ->color.a = 0;
    uiKit::Icon("icon", object, entries[i].icon, {0.5f, 0.5f}, {46, 46}, {0, 14}, uiKit::kInk);
    Say(uiKit::Label("Text", object, "", {0.5f, 0.5f}, {124, 30}, {0, -36}, 20), entries[i].ja,
        entries[i].en, entries[i].zh);
    footer->footerMenuAnim.push_back(FooterAnimation(b));
    b->AddComponent<eng::Button>()->onClick.AddListener(
        [footer, i] { footer->Push_GlobalFooterMenu(i); });
  }
  return footer;
}

namespace {

// ---- menus -------------------------------------------------------------

Object* MenuRoot(const std::string& name, Object* parent, const std::string& ja,
                 const std::string& en, const std::string& zh) {
  // The window is 700 high with its centre at 118 + 370 = 488, so its lower edge is at 138, 20
  // units above the footer.
  Object* root = uiKit::Node(name, parent, {0.5f, 0}, {500, 700}, {0, kFooterHeight + 370});
  auto open = std::make_shared<AnimationClip>("stageSelectMenuItem_open", 0.3f);
  open->Scale("window", {{0, Vec3(0.9f)}, {0.3f, Vec3(1), Ease::outBack}})
      .Alpha("window", {{0, 0.0f}, {0.2f, 1.0f}});
  auto* a = root->AddComponent<eng::Animation>();
  // The opening clip waits to be played by code. It animates "window", leaving the root's own
  // scale untouched.
  a->playAutomatically = false;
  a->AddClip(open);
  Object* window =
      uiKit::Panel("window", root, {0.5f, 0.5f}, {500, 700}, {0, 0}, uiKit::kPaper)->object();
  // Needed for the clip's Alpha track to fade the window and everything in it together.
  window->AddComponent<eng::CanvasGroup>();
  uiKit::Panel("band", window, {0.5f, 1}, {476, 66}, {0, -46}, uiKit::kAccentCool);
  Say(uiKit::Label("titleText", window, "", {0.5f, 1}, {440, 60}, {0, -46}, 30, uiKit::kWhite), ja,
      en, zh);
  return root;
}

}  // namespace

Object* BuildStageSelectMenu_story(Object* parent) {
  Object* root = MenuRoot("stageSelectMenu_story", parent, "ストーリー", "Story", "故事");
  auto* menu = root->AddComponent<stageSelectMenu_story>();
  Object* window = root->FindChild("window");
  for (int i = 0; i < stageSelectMenu_story::kEntryLength; ++i) {
    // Rows are 66 high at steps of 72, which leaves 6 units between them: the first centre is 122
    // below the window's top edge, the second 194.
    Object* entry = uiKit::Node("storyButton" + std::to_string(i), window, {0.5f, 1}, {456, 66},
                                {0, -122 - 72 * static_cast<float>(i)});
    Object* object = uiKit::Node("object", entry, {0.5f, 0.5f}, {456, 66});
    uiKit::Panel("plate", object, {0.5f, 0.5f}, {456, 66}, {0, 0}, uiKit::kWhite);
    Object* mask = uiKit::Node("mask", object, {0, 0.5f}, {54, 54}, {38, 0});
    uiKit::Icon("back", mask, "ui/circle", {0.5f, 0.5f}, {54, 54}, {0, 0}, {0.3f, 0.34f, 0.6f, 1});
    uiKit::Icon("Image", mask, "ui/icon/star", {0.5f, 0.5f}, {34, 34}, {0, 0}, uiKit::kGold);
    // The number shown counts from 1, while the index sent with a click counts from 0.
    uiKit::Label("number", object, std::to_string(i + 1), {0, 0.5f}, {30, 40}, {84, 0}, 22, kMuted);
    // The text starts empty. With wrapping off it stays on one line instead of growing out of the
    // row.
    uiKit::Label("Text", object, "", {0, 0.5f}, {270, 50}, {240, 0}, 24, uiKit::kInk,
                 eng::TextAnchor::middleLeft)
        ->wrap = false;
    Object* play = uiKit::Node("playButton", object, {1, 0.5f}, {56, 56}, {-38, 0});
    Object* playObject = uiKit::Node("object", play, {0.5f, 0.5f}, {56, 56});
    Object* isOpen = uiKit::Icon("frame_isOpen", playObject, "ui/circle", {0.5f, 0.5f}, {52, 52},
                                 {0, 0}, uiKit::kAccent)
                         ->object();
    uiKit::Icon("icon", isOpen, "ui/icon/play", {0.5f, 0.5f}, {28, 28}, {2, 0}, uiKit::kWhite);
    // Lies exactly over frame_isOpen, so the two are meant to be shown one at a time. The row
    // starts in its open look.
    Object* isClose = uiKit::Icon("frame_isClose", playObject, "ui/circle", {0.5f, 0.5f}, {52, 52},
                                  {0, 0}, kMuted)
                          ->object();
    uiKit::Icon("icon", isClose, "ui/icon/cross", {0.5f, 0.5f}, {26, 26}, {0, 0}, uiKit::kWhite);
    isClose->SetActive(false);
    auto* story = entry->AddComponent<stageSelectMenu_storyButton>();
    // Pushed in row order, so storyButton[i] is the row that reports i when clicked.
    menu->storyButton.push_back(story);
    // The listener belongs to the whole row; "playButton" is only drawn and has no Button of its
    // own.
    entry->AddComponent<eng::Button>()->onClick.AddListener(
        [story, i] { story->PushStoryButton(i); });
  }
  return root;
}

namespace {

// One row of the option menu: a label on the left, its current value on the right.
eng::Button* OptionRow(const std::string& name, Object* window, int index, const std::string& ja,
                       const std::string& en, const std::string& zh,
                       const eng::Color& color = uiKit::kWhite) {
  // Rows are 80 high at steps of 90. Index 5, the last one used, is centred at -582 and ends at
  // -622, still inside the 700 high window.
  Object* row =
      uiKit::Panel(name, window, {0.5f, 1}, {456, 80}, {0, -132 - 90.0f * index}, color)->object();
  Object* object = uiKit::Node("object", row, {0.5f, 0.5f}, {456, 80});
  Say(uiKit::Label("label", object, "", {0, 0.5f}, {260, 60}, {150, 0}, 26, uiKit::kInk,
                   eng::TextAnchor::middleLeft),
      ja, en, zh)
      ->wrap = false;
  // Returned without a listener; the menu builder adds one after it has filled in the component.
  return row->AddComponent<eng::Button>();
}

// The ON / OFF pair shown on a menu row ("object/switchOn", "object/switchOff").
void OnOffMarks(Object* row) {
  // Both marks occupy the same place and are built switched on. Choosing the one to show is done
  // by name, under "object".
  Object* object = row->FindChild("object");
  Object* on =
      uiKit::Panel("switchOn", object, {1, 0.5f}, {96, 48}, {-66, 0}, uiKit::kAccent)->object();
  uiKit::Label("Text", on, "ON", {0.5f, 0.5f}, {90, 44}, {0, 0}, 24, uiKit::kWhite);
  Object* off = uiKit::Panel("switchOff", object, {1, 0.5f}, {96, 48}, {-66, 0}, kMuted)->object();
  uiKit::Label("Text", off, "OFF", {0.5f, 0.5f}, {90, 44}, {0, 0}, 24, uiKit::kWhite);
}

// Adds an empty text at the right end of the row. The row must come from OptionRow, since the text
// goes under its "object" child.
eng::Text* ValueText(Object* row, const std::string& name) {
  return uiKit::Label(name, row->FindChild("object"), "", {1, 0.5f}, {150, 60}, {-90, 0}, 26,
                      uiKit::kAccent);
}

eng::Button* CloseButton(Object* window, Object* popUp) {
  eng::Button* b = uiKit::IconButton("closeButton", window, "ui/icon/cross", {1, 1}, 52, {-42, -46},
                                     uiKit::kAccentCool);
  // The listener keeps only the pop-up's pointer. The button lies inside that pop-up, so it is not
  // around longer than the object it closes.
  b->onClick.AddListener([popUp] { optionButtonManager::ClosePopUp(popUp); });
  return b;
}

eng::Text* Message(Object* window, float y, float height, const std::string& ja,
                   const std::string& en, const std::string& zh) {
  eng::Text* t = uiKit::Label("messageText", window, "", {0.5f, 1}, {400, height}, {0, y}, 24);
  return Say(t, ja, en, zh);
}

// A two-way choice pop-up: "window/<first>" and "window/<second>"; `below`
// more height under the two choices.
Object* ChoicePopUp(Object* canvas, const std::string& name, const std::string (&title)[3],
                    const std::string (&message)[3], const std::string& first,
                    const std::string (&firstText)[3], const std::string& second,
                    const std::string (&secondText)[3], float below = 0) {
  // A taller window grows equally up and down from its centre, so the choices move up by half of
  // the extra height to keep their distance from the top. With below = 150 the first one sits at
  // 65 in a 570 high window, 220 from the top, the same as at -10 in a 420 high one.
  popUpLook::PopUp p = popUpLook::Build(name, canvas, {460, 420 + below}, "", uiKit::kAccentCool);
  Say(p.title, title[0], title[1], title[2]);
  Message(p.window, -124, 80, message[0], message[1], message[2]);
  // The two choices get no listeners here. Their names matter, because the caller finds them again
  // as "window/" plus the name.
  flowWidgets::SwitchButton(first, p.window, {0, -10 + below / 2}, {340, 70}, firstText[0],
                            firstText[1], firstText[2]);
  flowWidgets::SwitchButton(second, p.window, {0, -100 + below / 2}, {340, 70}, secondText[0],
                            secondText[1], secondText[2]);
  CloseButton(p.window, p.root);
  return p.root;
}

// The object must exist and already have a Button. A misspelt path in a FindChild call would
// therefore show up here, while the menu is being built.
void OnClick(Object* o, std::function<void()> f) {
  o->GetComponent<eng::Button>()->onClick.AddListener(std::move(f));
}

// A volume row of the sound pop-up: its label, "-", the percent ("value") and "+".
void VolumeRow(Object* window, const std::string& name, float y, const std::string (&label)[3],
               std::function<void(int)> step) {
  Object* row = uiKit::Node(name, window, {0.5f, 0.5f}, {400, 70}, {0, y});
  Say(uiKit::Label("label", row, "", {0, 0.5f}, {160, 60}, {80, 0}, 26, uiKit::kInk,
                   eng::TextAnchor::middleLeft),
      label[0], label[1], label[2])
      ->wrap = false;
  // Both listeners hold their own copy of step, so the row does not depend on the caller's
  // function object. One press changes the volume by ten.
  uiKit::TextButton("minus", row, "-", {1, 0.5f}, {64, 56}, {-200, 0})->onClick.AddListener([step] {
    step(-10);
  });
  uiKit::Label("value", row, "", {1, 0.5f}, {90, 56}, {-125, 0}, 26, uiKit::kInk);
  uiKit::TextButton("plus", row, "+", {1, 0.5f}, {64, 56}, {-40, 0})->onClick.AddListener([step] {
    step(10);
  });
}

}  // namespace

Object* BuildStageSelectMenu_option(Object* parent) {
  // The pop-ups hang on the topmost object, not on the menu. Their listeners still hold the menu's
  // component, so the menu has to live as long as they can be clicked.
  Object* canvas = parent->root();
  Object* root = MenuRoot("stageSelectMenu_option", parent, "オプション", "Options", "设置");
  Object* window = root->FindChild("window");
  auto* m = root->AddComponent<optionButtonManager>();

  eng::Button* hand = OptionRow("button_righterChange", window, 0, "操作する手", "Hand", "操作手");
  ValueText(hand->object(), "righterText");
  eng::Button* eco = OptionRow("button_ecoMode", window, 1, "エコモード", "Eco mode", "节能模式");
  OnOffMarks(eco->object());
  eng::Button* mute =
      OptionRow("button_muteMode", window, 2, "音量・ミュート", "Volume & mute", "音量与静音");
  OnOffMarks(mute->object());
  eng::Button* language = OptionRow("button_language", window, 3, "言語", "Language", "语言");
  ValueText(language->object(), "isOnText");
  eng::Button* credits = OptionRow("button_staffCredits", window, 4, "スタッフクレジット",
                                   "Staff credits", "制作人员");
  eng::Button* erase = OptionRow("button_deleteSaveData", window, 5, "セーブデータ消去",
                                 "Delete save data", "删除存档", {1, 0.9f, 0.88f, 1});
  // The component gets the row objects and not the buttons, since the value texts and ON/OFF marks
  // are children of the rows.
  m->button_righterChange = hand->object();
  m->button_ecoMode = eco->object();
  m->button_muteMode = mute->object();
  m->button_language = language->object();
  m->button_staffCredits = credits->object();
  m->button_deleteSaveData = erase->object();

  // The names give the side where the buttons sit, and the labels give the hand that plays:
  // "button_left" reads "Right-handed". It passes false below, and "button_right" passes true.
  m->popUp_righterChange = ChoicePopUp(
      canvas, "popUp_righterChange", {"操作する手", "Hand", "操作手"},
      {"ボタンを置く側をえらびます", "Which side the buttons sit on", "选择按钮所在的一侧"},
      "button_left", {"右手で操作", "Right-handed", "右手操作"}, "button_right",
      {"左手で操作", "Left-handed", "左手操作"});
  m->popUp_ecoMode = ChoicePopUp(
      canvas, "popUp_ecoMode", {"エコモード", "Eco mode", "节能模式"},
      {"30fpsで電池を長もちさせます", "30 frames a second to save battery", "以每秒30帧节省电量"},
      "button_on", {"オン", "On", "开"}, "button_off", {"オフ", "Off", "关"});
  // The extra 150 units make room for the volume rows. The lower choice ends at y -60, the rows
  // cover -85 to -235, and the window reaches down to -285.
  m->popUp_muteMode = ChoicePopUp(
      canvas, "popUp_muteMode", {"サウンド", "Sound", "声音"},
      {"ミュートはすべての音を消します", "Mute silences every sound", "静音关闭所有声音"},
      "button_on", {"ミュート オン", "Mute on", "静音 开"}, "button_off",
      {"ミュート オフ", "Mute off", "静音 关"}, 150);
  Object* soundWindow = m->popUp_muteMode->FindChild("window");
  VolumeRow(soundWindow, "musicVolume", -120, {"音楽", "Music", "音乐"},
            [m](int step) { m->PopUp_MuteMode_PushVolume(true, step); });
  VolumeRow(soundWindow, "effectsVolume", -200, {"効果音", "Effects", "音效"},
            [m](int step) { m->PopUp_MuteMode_PushVolume(false, step); });
  OnClick(m->popUp_righterChange->FindChild("window/button_left"),
          [m] { m->PopUp_RighterChange_Change(false); });
  OnClick(m->popUp_righterChange->FindChild("window/button_right"),
          [m] { m->PopUp_RighterChange_Change(true); });
  OnClick(m->popUp_ecoMode->FindChild("window/button_on"),
          [m] { m->PopUp_EcoMode_PushButtonChange(true); });
  OnClick(m->popUp_ecoMode->FindChild("window/button_off"),
          [m] { m->PopUp_EcoMode_PushButtonChange(false); });
  // "On" refers to the mute, so true here means silence.
  OnClick(m->popUp_muteMode->FindChild("window/button_on"),
          [m] { m->PopUp_MuteMode_PushIsON(true); });
  OnClick(m->popUp_muteMode->FindChild("window/button_off"),
          [m] { m->PopUp_MuteMode_PushIsON(false); });

  {  // language
    popUpLook::PopUp p =
        popUpLook::Build("popUp_language", canvas, {460, 460}, "", uiKit::kAccentCool);
    Say(p.title, "言語", "Language", "语言");
    Object* grid = uiKit::Node("grid", p.window, {0.5f, 0.5f}, {400, 300}, {0, -20});
    // The position in this list is the language number passed to PopUp_Language_PushButtonChange,
    // so reordering the names would select the wrong language.
    const char* names[] = {"button_japanese", "button_english", "button_chinese"};
    const char* labels[] = {"日本語", "English", "中文"};
    for (int i = 0; i < 3; ++i) {
      // The same label is given for all three languages, so each choice stays readable to its own
      // speakers whatever language is active. The buttons sit at y 90, 0 and -90.
      Object* b = flowWidgets::SwitchButton(names[i], grid, {0, 90 - 90.0f * i}, {340, 70},
                                            labels[i], labels[i], labels[i]);
      OnClick(b, [m, i] { m->PopUp_Language_PushButtonChange(i); });
    }
    // Not made with CloseButton, because closing this pop-up goes through the component and not
    // straight to ClosePopUp.
    eng::Button* close = uiKit::IconButton("closeButton", p.window, "ui/icon/cross", {1, 1}, 52,
                                           {-42, -46}, uiKit::kAccentCool);
    close->onClick.AddListener([m] { m->PopUp_Language_PushButtonClose(); });
    m->popUp_language = p.root;
  }
  {  // the language-changed notice, shown in the new language
    popUpLook::PopUp p =
        popUpLook::Build("popUp_languageChangeDone", canvas, {460, 340}, "", uiKit::kAccent);
    Say(p.title, "言語を変更しました", "Language changed", "语言已更改");
    Message(p.window, -130, 100, "タイトルにもどって\n新しい言語で始めます",
            "Back to the title to start\nin the new language", "返回标题画面\n以新的语言开始");
    // The only button in this notice; there is no corner cross, so it is left through the
    // component's handler.
    eng::Button* ok =
        uiKit::TextButton("closeButton", p.window, "OK", {0.5f, 0}, {200, 64}, {0, 56});
    ok->onClick.AddListener([m] { m->PopUp_languageChangeDone_PushCloseButton(); });
    // Runs after the title and message exist, or they would be missed. Passing true includes
    // inactive objects, so the texts are found even while the pop-up is hidden.
    for (globalLanguageText* t : p.root->GetComponentsInChildren<globalLanguageText>(true)) {
      m->popUp_languageChangeDone_texts.push_back(t);
    }
    m->popUp_languageChangeDone = p.root;
  }
  {  // staff credits
    popUpLook::PopUp p =
        popUpLook::Build("popUp_staffCredits", canvas, {460, 340}, "", uiKit::kAccentCool);
    Say(p.title, "スタッフクレジット", "Staff credits", "制作人员");
    Message(p.window, -130, 100, "この星の旅をつくった\nなかまたちを見ますか？",
            "Meet the crew who made\nthis journey among the stars?",
            "要看看创造这段\n星之旅的伙伴们吗？");
    eng::Button* play =
        uiKit::TextButton("playButton", p.window, "", {0.5f, 0}, {220, 64}, {0, 56});
    // The button is created with an empty caption, and its text is then filled in for the three
    // languages.
    Say(TextOf(play), "見る", "Watch", "观看");
    play->onClick.AddListener([m] { m->PopUp_StaffCredits_PushPlay(); });
    CloseButton(p.window, p.root);
    m->popUp_staffCredits = p.root;
  }
  {  // delete: five keys to press together
    popUpLook::PopUp p = popUpLook::Build("popUp_deleteSaveData", canvas, {480, 420}, "", kDanger);
    Say(p.title, "セーブデータ消去", "Delete save data", "删除存档");
    Message(p.window, -130, 100, "5つのキーをすべてオンにすると\nすべてのデータが消えます",
            "Turn all five keys on to erase\nall of your progress",
            "五个按键全部打开后\n所有数据将被删除");
    for (int i = 0; i < optionButtonManager::kDeleteButtonLength; ++i) {
      // For five keys x runs -176, -88, 0, 88, 176, which centres the row. Another key count would
      // need a new starting value.
      Object* key = uiKit::Node("deleteButton" + std::to_string(i), p.window, {0.5f, 0}, {72, 72},
                                {-176 + 88.0f * i, 110});
      Object* object = uiKit::Node("object", key, {0.5f, 0.5f}, {72, 72});
      uiKit::Icon("isOff", object, "ui/circle", {0.5f, 0.5f}, {68, 68}, {0, 0}, kMuted);
      // Has the same size and place as "isOff", so switching this one object is enough to change
      // the look of the key.
      Object* on = uiKit::Icon("isOn", object, "ui/circle", {0.5f, 0.5f}, {68, 68}, {0, 0}, kDanger)
                       ->object();
      uiKit::Icon("check", on, "ui/icon/check", {0.5f, 0.5f}, {40, 40}, {0, 0}, uiKit::kWhite);
      on->SetActive(false);
      // An invisible pointer target over the full 72 by 72 key, slightly larger than the 68 wide
      // disc.
      key->AddComponent<eng::Image>()->color = {1, 1, 1, 0};
      key->AddComponent<eng::Button>()->onClick.AddListener(
          [m, i] { m->PopUp_DeleteSaveData_PushDeleteButtons(i); });
      // Stored under the same index the listener sends, so the component can find the pressed key.
      m->deleteButtons[i] = key;
    }
    CloseButton(p.window, p.root);
    m->popUp_deleteSaveData = p.root;
  }
  {  // done
    popUpLook::PopUp p =
        popUpLook::Build("popUp_deleteSaveDataDone", canvas, {460, 320}, "", kDanger);
    Say(p.title, "消去しました", "Deleted", "已删除");
    Message(p.window, -130, 90, "タイトルにもどります", "Back to the title", "返回标题画面");
    // As in the language notice, OK is the only way on, and it runs the component's handler
    // instead of just closing the window.
    eng::Button* ok =
        uiKit::TextButton("closeButton", p.window, "OK", {0.5f, 0}, {200, 64}, {0, 56});
    ok->onClick.AddListener([m] { m->PopUp_DeleteSaveDataDone_PushCloseButton(); });
    m->popUp_deleteSaveDataDone = p.root;
  }

  // The rows call the component and do not switch on a pop-up themselves, which gives it the
  // chance to act before one appears. The mute row calls PopUp_MuteMode_Open, unlike its
  // neighbours with their PushButton_ methods.
  hand->onClick.AddListener([m] { m->PushButton_RighterChange(); });
  eco->onClick.AddListener([m] { m->PushButton_EcoMode(); });
  mute->onClick.AddListener([m] { m->PopUp_MuteMode_Open(); });
  language->onClick.AddListener([m] { m->PushButton_Language(); });
  credits->onClick.AddListener([m] { m->PushButton_StaffCredits(); });
  erase->onClick.AddListener([m] { m->PushButton_DeleteSaveData(); });
  return root;
}
