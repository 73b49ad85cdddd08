// The stage select's records pop-up (list, counters, detail window with the
// share button) and the total score window.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animationClip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animatorController.h"
#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/sprites.h"
#include "engine/ui/text.h"
#include "recordSprites.h"
#include "templates/globalUI/popUpLook.h"
#include "templates/ui/uiKit.h"
#include "ui/select/TweetButton.h"
#include "ui/select/popUp_recordManager.h"
#include "ui/select/totalScoreWindow.h"

namespace {

using eng::Object;
using eng::Vec2;
using namespace uiKit;

struct Names {
  const char *ja, *en, *zh;
};

// A counter row: caption on the left, the value in its child "countText".
Object* Counter(const std::string& name, Object* parent, const Names& caption) {
  // Every row starts at the same spot; counterLayout moves the visible ones into place.
  Object* row =
      Panel(name, parent, {0.5f, 1}, {218, 24}, {0, 0}, kWhite, "ui/roundRectSmall")->object();
  Label3("caption", row, caption.ja, caption.en, caption.zh, {0, 0.5f}, {120, 24}, {68, 0}, 15,
         kInk, eng::TextAnchor::middleLeft);
  Label("countText", row, "0", {1, 0.5f}, {100, 24}, {-56, 0}, 15, kInk,
        eng::TextAnchor::middleRight)
      ->wrap = false;
  return row;
}

void BuildDetailWindow(Object* root, popUp_recordManager* records) {
  popUpLook::PopUp detail =
      popUpLook::Build("popUp_record", root, {420, 560}, "レコード獲得！", kGold);
  // The manager needs this animator because the close button below plays "close" through it.
  records->PopUp_RecordAniCon = detail.animator;
  Translated(detail.title, "New record!", "获得记录！");
  Object* window = detail.window;
  // Offsets are to each element's centre, from the top edge here and from the bottom edge for the
  // buttons. In the 560-high window the time text ends at 399 and the share button starts at 408,
  // so there is little room to grow either.
  Icon("recordImage", window, "ui/circle", {0.5f, 1}, {200, 200}, {0, -180});
  Label("recordName", window, "", {0.5f, 1}, {380, 64}, {0, -336}, 22, kInk);
  Label("timeText", window, "", {0.5f, 1}, {380, 30}, {0, -384}, 18, {0.45f, 0.42f, 0.5f, 1});
  auto* tweet =
      TextButton("tweetButton", window, "シェア", {0.5f, 0}, {200, 64}, {0, 120}, kAccentCool);
  Translated(tweet->object()->FindChild("Text")->GetComponent<eng::Text>(), "Share", "分享");
  auto* share = tweet->object()->AddComponent<TweetButton>();
  tweet->onClick.AddListener([share] { share->PushTweetButton(); });
  auto* close = TextButton("closeButton", window, "閉じる", {0.5f, 0}, {200, 64}, {0, 44});
  Translated(close->object()->FindChild("Text")->GetComponent<eng::Text>(), "Close", "关闭");
  // The manager handles the press first, then the closing clip starts from its beginning. The
  // captured pointer is to a component on the pop-up's root, which also holds this button.
  close->onClick.AddListener([records] {
    records->PopUp_Record_PushCloseButton();
    records->PopUp_RecordAniCon->Play("close", 0, 0);
  });
}

void BuildCounters(Object* window, popUp_recordManager* r) {
  // Below the medals: a heading, then the counters from its top down.
  Object* area = Node("countRecord", window, {0.5f, 1}, {480, 420}, {0, -440 - 210});
  Label3("heading", area, "きろく", "Counters", "统计", {0.5f, 1}, {300, 30}, {0, -15}, 22);
  // Ties each manager field to a node name and its captions, so one loop can create the row and
  // store its pointer. A counter added here must also go into the list in counterLayout::Update,
  // or its row stays unplaced.
  const struct {
    Object** field;
    const char* name;
    Names caption;
  } rows[] = {
      {&r->countRecord_puzzleCount_playTime, "playTime", {"プレイ時間", "Play time", "游戏时间"}},
      {&r->countRecord_puzzleCount_miss, "miss", {"ミス", "Misses", "失误"}},
      {&r->countRecord_puzzleCount_reset, "reset", {"リセット", "Resets", "重来"}},
      {&r->countRecord_moveCount_kolu, "moveKolu", {"コルの歩数", "kolu's steps", "科鲁的步数"}},
      {&r->countRecord_moveCount_sefi, "moveSefi", {"セフィの歩数", "sefi's steps", "塞菲的步数"}},
      {&r->countRecord_moveCount_sum, "moveSum", {"歩数の合計", "All steps", "总步数"}},
      {&r->countRecord_fallCount_kolu, "fallKolu", {"コルの落下", "kolu's falls", "科鲁的坠落"}},
      {&r->countRecord_fallCount_sefi, "fallSefi", {"セフィの落下", "sefi's falls", "塞菲的坠落"}},
      {&r->countRecord_fallCount_sum, "fallSum", {"落下の合計", "All falls", "总坠落"}},
  };
  Object* list = Node("list", area, {0.5f, 1}, {460, 360}, {0, -40 - 180});
  for (const auto& row : rows) *row.field = Counter(row.name, list, row.caption);
  // With no height and no offset, this node's top centre coincides with the list's. Gimmick rows
  // and the general rows above can therefore use the same coordinates although their parents
  // differ.
  r->countRecord_gimmickCountSET = Node("gimmickCountSET", list, {0.5f, 1}, {460, 0});
  // The order sets each row's index in countRecord_gimmickCount_element and its node name, from 0
  // for buttons to 16 for key holes. Moving an entry puts its caption on another index.
  const Names gimmicks[] = {
      {"ボタン", "Buttons", "按钮"},
      {"レバー", "Levers", "拉杆"},
      {"ハンドル", "Handles", "把手"},
      {"エレベーター", "Elevators", "电梯"},
      {"はね橋", "Bridges", "吊桥"},
      {"手動エレベーター", "Lifts", "手动电梯"},
      {"くずれる床", "Crumbling floors", "碎裂地板"},
      {"岩", "Rocks", "岩石"},
      {"しゃぼん玉", "Bubbles", "泡泡"},
      {"ジャンプ台", "Jump splashes", "弹跳台"},
      {"ベルトコンベア", "Belts", "传送带"},
      {"どんぐり", "Acorns", "橡果"},
      {"植木鉢", "Flower pots", "花盆"},
      {"水ボタン", "Water buttons", "水按钮"},
      {"大砲", "Cannons", "大炮"},
      {"トロッコ", "Mine carts", "矿车"},
      {"鍵穴", "Key holes", "锁孔"},
  };
  int i = 0;
  for (const Names& g : gimmicks) {
    r->countRecord_gimmickCount_element.push_back(
        Counter("gimmick_" + std::to_string(i++), r->countRecord_gimmickCountSET, g));
  }
}

// Lays the shown counters out in two columns, in order, from the top.
class counterLayout : public eng::Component {
 public:
  // Must be set before the first Update, which uses it unchecked; BuildRecords does so right after
  // adding the component.
  popUp_recordManager* records = nullptr;
  void Update() override {
    // Gathered afresh on each update, so a counter that is switched on or off makes the others
    // close up without a gap.
    std::vector<Object*> shown;
    for (Object* o : {records->countRecord_puzzleCount_playTime,
                      records->countRecord_puzzleCount_miss, records->countRecord_puzzleCount_reset,
                      records->countRecord_moveCount_kolu, records->countRecord_moveCount_sefi,
                      records->countRecord_moveCount_sum, records->countRecord_fallCount_kolu,
                      records->countRecord_fallCount_sefi, records->countRecord_fallCount_sum}) {
      if (o && o->activeSelf()) shown.push_back(o);
    }
    for (Object* o : records->countRecord_gimmickCount_element) {
      if (o->activeSelf()) shown.push_back(o);
    }
    // Half the count, rounded up, and at least 1 so that the division below has a valid divisor.
    // Five shown counters give 3 rows: 0 to 2 go down the left column, 3 and 4 down the right.
    // With all 26 shown there are 13 rows, the last at -324, still inside the 360-high list.
    const int rows = std::max(1, static_cast<int>((shown.size() + 1) / 2));
    for (size_t k = 0; k < shown.size(); ++k) {
      const int col = static_cast<int>(k) / rows, row = static_cast<int>(k) % rows;
      // Column centres are 228 apart for rows 218 wide, and the 26 step leaves 2 between rows 24
      // high. A change to the row size in Counter needs new numbers here.
      eng::RectTransform::Of(shown[k])->SetAnchoredPosition(
          {col == 0 ? -114.0f : 114.0f, -12.0f - 26.0f * row});
    }
  }
};

Object* BuildRecords(Object* parent) {
  popUpLook::PopUp popUp =
      popUpLook::Build("popUp_recordManager", parent, {500, 880}, "レコード", kAccent);
  Translated(popUp.title, "Records", "记录");
  Object* root = popUp.root;
  Object* window = popUp.window;
  auto* records = root->AddComponent<popUp_recordManager>();
  // Twenty medals, matching the number of buttons copied from the template below.
  records->recordSprites = RecordMedalSprites();
  Object* content = Node("recordScrollView", window, {0.5f, 1}, {470, 360}, {0, -260});
  records->recordScrollViewContent = Node("content", content, {0.5f, 0.5f}, {470, 360});
  // The button template: copied twenty times, then removed.
  Object* asset = Node("recordButton", records->recordScrollViewContent, {0.5f, 0.5f}, {84, 84});
  auto* button = asset->AddComponent<eng::Button>();
  auto* disc = asset->AddComponent<eng::Image>();
  disc->sprite = eng::Sprites::Get("ui/circle");
  disc->color = {0.93f, 0.9f, 0.84f, 1};
  // The button is added before its image, so the graphic it tints is named explicitly.
  button->targetGraphic = disc;
  Object* obj = Node("object", asset, {0.5f, 0.5f}, {84, 84});
  Object* active = Node("isActive", obj, {0.5f, 0.5f}, {84, 84});
  Icon("Image", active, "ui/circle", {0.5f, 0.5f}, {80, 80}, {0, 0});
  Object* locked = Node("isLocked", obj, {0.5f, 0.5f}, {84, 84});
  Icon("lock", locked, "ui/icon/star", {0.5f, 0.5f}, {40, 40}, {0, 0}, {0.78f, 0.74f, 0.7f, 1});
  Object* isNew =
      Panel("isNew", obj, {1, 1}, {46, 22}, {-10, -6}, kAccent, "ui/roundRectSmall")->object();
  Label("Text", isNew, "NEW", {0.5f, 0.5f}, {46, 22}, {0, 0}, 14, kWhite);
  records->recordButtonAsset = asset;
  BuildCounters(window, records);
  auto* layout = window->AddComponent<counterLayout>();
  layout->records = records;
  auto* close = IconButton("closeButton", window, "ui/icon/cross", {1, 1}, 48, {-52, -46}, kInk);
  // popUp is a local that ends with this function, so the listener captures a copy of the animator
  // pointer.
  eng::Animator* list = popUp.animator;
  close->onClick.AddListener([list] { list->Play("close", 0, 0); });
  BuildDetailWindow(root, records);
  return root;
}

// Places the twenty copies in a grid of five columns once they exist.
class recordGrid : public eng::Component {
 public:
  popUp_recordManager* records = nullptr;
  void Update() override {
    // Before the copies exist the list is empty and this does nothing. Afterwards it repeats on
    // each update, so a position set elsewhere is overwritten.
    for (size_t i = 0; i < records->recordButtons.size(); ++i) {
      Object* b = records->recordButtons[i];
      // Columns run from -188 to 188 in steps of 94, and rows go down from 130 in steps of 86.
      // Button 7 has column 2 and row 1, which puts it at (0, 44); the twentieth lands at (188,
      // -128).
      eng::RectTransform::Of(b)->SetAnchoredPosition({-188.0f + 94.0f * static_cast<float>(i % 5),
                                                      130.0f - 86.0f * static_cast<float>(i / 5)});
      // The count check makes this repeated pass attach the handler just once. Without it every
      // update would add another, and one press would call PushRecordButton many times. A button
      // that already has a different listener is skipped too.
      if (auto* button = b->GetComponent<eng::Button>();
          button && button->onClick.listenerCount() == 0) {
        button->onClick.AddListener([r = records, b] { r->PushRecordButton(b); });
      }
    }
  }
};

Object* BuildTotalScore(Object* parent) {
  popUpLook::PopUp total =
      popUpLook::Build("totalScoreWindow", parent, {500, 860}, "トータルスコア", kAccentCool);
  Translated(total.title, "Total score", "总成绩");
  Object* root = total.root;
  Object* window = total.window;
  auto* score = root->AddComponent<totalScoreWindow>();
  score->worldItemArea = Node("worldItemArea", window, {0.5f, 1}, {460, 700}, {0, -450});
  // Row template: the world's name and a frame of ten cells.
  Object* row = Node("worldItem", score->worldItemArea, {0.5f, 1}, {460, 80});
  {
    using eng::AnimationClip;
    // Built on the first call and shared by later windows.
    static const auto controller = [] {
      auto none = std::make_shared<AnimationClip>("null", 0.01f);
      // The clips fold the child "object" to zero width instead of scaling the row, because the
      // row's own scale is what hides the template.
      none->Scale("object", {{0, eng::Vec3(0, 1, 1)}});
      auto open = std::make_shared<AnimationClip>("open", 0.25f);
      open->Scale("object", {{0, eng::Vec3(0, 1, 1)}, {0.25f, eng::Vec3(1), eng::Ease::outBack}});
      auto c = std::make_shared<eng::AnimatorController>();
      c->AddState("open", open).AddState("null", none);
      return c;
    }();
    row->AddComponent<eng::Animator>(controller);
  }
  Object* obj = Panel("object", row, {0.5f, 0.5f}, {460, 76}, {0, 0}, kWhite)->object();
  Label("worldName", obj, "World", {0, 0.5f}, {100, 40}, {58, 0}, 20);
  // totalScoreLayout finds this by the path "object/stageFrame", so both names must stay as they
  // are.
  Node("stageFrame", obj, {1, 0.5f}, {340, 70}, {-176, 0});
  score->asset_worldItem = row;
  // The templates stay invisible; their copies get scale 1.
  row->SetLocalScale(eng::Vec3(0));
  Object* cell = Node("stageItem", score->worldItemArea, {0, 0.5f}, {30, 30});
  cell->SetLocalScale(eng::Vec3(0));
  Icon("empty", cell, "ui/ring", {0.5f, 0.5f}, {24, 24}, {0, 0}, {0.8f, 0.78f, 0.74f, 1});
  // Star and moon start switched off, so a fresh cell shows just the empty ring.
  Icon("star", cell, "ui/icon/star", {0.5f, 0.5f}, {30, 30}, {0, 0}, kGold)
      ->object()
      ->SetActive(false);
  Icon("moon", cell, "ui/icon/moon", {0.5f, 0.5f}, {30, 30}, {0, 0}, {1, 0.93f, 0.6f, 1})
      ->object()
      ->SetActive(false);
  score->asset_stageItem = cell;
  auto* close = IconButton("closeButton", window, "ui/icon/cross", {1, 1}, 48, {-52, -46}, kInk);
  // Closing goes through the window's own OpenWindow, whereas the records list plays its animator
  // directly.
  close->onClick.AddListener([score] { score->OpenWindow(false); });
  return root;
}

// Rows and cells of the total score, placed once the window built them.
class totalScoreLayout : public eng::Component {
 public:
  totalScoreWindow* window = nullptr;
  void Update() override {
    // A non-null asset_worldItem means the row template is still in place. Laying out then would
    // give the template the first slot.
    if (!window->worldItemArea || window->asset_worldItem) return;
    int r = 0;
    for (Object* row : window->worldItemArea->children()) {
      // Destroyed rows can still be listed among the children. They are passed over before r
      // advances, so they leave no empty slot.
      if (row->isDestroyed()) continue;
      // Rows are 86 apart, counted from the area's top. The eighth sits at -646, and its 76-high
      // panel ends at -684, within the 700-high area.
      eng::RectTransform::Of(row)->SetAnchoredPosition({0, -44.0f - 86.0f * r++});
      Object* frame = row->FindChild("object/stageFrame");
      // The cell template is created under the same parent and has no such frame, so a child
      // without cells is possible.
      if (!frame) continue;
      int c = 0;
      for (Object* cell : frame->children()) {
        if (!cell->isDestroyed()) {
          // Cells are 34 apart, starting half a step from the left edge. Ten of them end at 323 +
          // 17 = 340, exactly the frame's width, so an eleventh would stick out.
          eng::RectTransform::Of(cell)->SetAnchoredPosition({17.0f + 34.0f * c++, 0});
        }
      }
    }
  }
};

struct Registrar {
  // Runs when the static object below is constructed. The moon icon is registered here, ahead of
  // any build of the score window, because BuildTotalScore looks it up by name.
  Registrar() {
    eng::Sprites::Register("ui/icon/moon", MoonIconSprite());
    eng::Resources::Register("ui/select/popUp_recordManager", [](Object* parent) {
      Object* root = BuildRecords(parent);
      // The grid is added after BuildRecords returns, once the manager it reads from exists on the
      // root. Its pointer is set at once, since Update uses it unchecked.
      root->AddComponent<recordGrid>()->records = root->GetComponent<popUp_recordManager>();
      return root;
    });
    eng::Resources::Register("ui/select/totalScoreWindow", [](Object* parent) {
      Object* root = BuildTotalScore(parent);
      root->AddComponent<totalScoreLayout>()->window = root->GetComponent<totalScoreWindow>();
      return root;
    });
  }
} reg;

}  // namespace
