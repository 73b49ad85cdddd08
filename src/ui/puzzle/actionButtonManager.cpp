/*
 * Creates, places and closes the context buttons, which are kept as children of this object and
 * not in a list of their own. Open makes one from a template and records the index of the
 * character that opened it; Close finds buttons again by that index. Both end in
 * ReloadActionButtonPos, which deals out positions and keys in child order. TurnState writes the
 * open buttons to a turn snapshot or rebuilds them from it through Open.
 */
#include "ui/puzzle/actionButtonManager.h"

#include <string>

#include "core/coreManager.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/screen.h"
#include "engine/resources/resources.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/turnSnapshot.h"
#include "ui/puzzle/actionButton.h"

void actionButtonManager::Start() {
  if (eng::Object* o = eng::Scene::Find("puzzleCharaManager")) {
    puzzleCharaManager = o->GetComponent<::puzzleCharaManager>();
  }
  if (eng::Object* o = eng::Scene::Find("puzzleManager")) {
    puzzleManager = o->GetComponent<::puzzleManager>();
  }
  SetIsRightHand();
}

void actionButtonManager::SetIsRightHand() {
  const float w = static_cast<float>(eng::Screen::width());
  // The sign mirrors the horizontal offsets of the buttons for left-handed play.
  reverseValue = coreManager::isLeftyHand() ? -1.0f : 1.0f;
  object()->SetPosition({coreManager::isLeftyHand() ? 0.79f * w : 0.21f * w, w, 0});
}

void actionButtonManager::Open(type _openType, puzzleManager::colorType _color,
                               eng::Object* _openCharaObject) {
  if (puzzleManager && puzzleManager->isClear()) return;
  // -1 stands for no character; such a button gets no icon.
  const int index =
      puzzleCharaManager
          ? puzzleCharaManager->GetOperatingCharaID_FromOperatingChara(_openCharaObject)
          : -1;
  std::string asset;
  actionButton::kind kind = actionButton::switch_;
  switch (_openType) {
    case key:
      asset = keyAsset, kind = actionButton::key;
      break;
    case switch_:
      asset = switchAsset, kind = actionButton::switch_;
      break;
    case handle:
      asset = handleAsset, kind = actionButton::handle;
      break;
    default:
      return;
  }
  eng::Object* made = eng::Resources::Instantiate(asset, object());
  if (!made) return;
  made->SetLocalScale({1, 1, 1});
  const float w = static_cast<float>(eng::Screen::width());
  const float h = static_cast<float>(eng::Screen::height());
  // The starting point, from which the button glides to its slot. At a width of 1000, x is 300 for
  // the right hand and 700 for the left.
  made->SetPosition({0.5f * w - 0.2f * w * reverseValue, 0.1f * h, 0});
  auto* button = made->GetComponent<actionButton>();
  if (!button) {
    eng::Log::Error("action button template '" + asset + "' has no actionButton");
    return;
  }
  // Set before the slot keys are dealt out below, since the kind decides which child objects
  // receive them.
  button->buttonKind = kind;
  button->SetColor(_color);
  if (puzzleCharaManager && index >= 0 &&
      index < static_cast<int>(puzzleCharaManager->charaIconSprite.size())) {
    button->SetChara(puzzleCharaManager->charaIconSprite[index]);
  }
  button->openCharaID = index;
  ReloadActionButtonPos();
}

// Type and colour are ignored: whatever this character has open is closed.
void actionButtonManager::Close(type, puzzleManager::colorType, eng::Object* _closeCharaObject) {
  const int index =
      puzzleCharaManager
          ? puzzleCharaManager->GetOperatingCharaID_FromOperatingChara(_closeCharaObject)
          : -1;
  for (eng::Object* child : object()->children()) {
    auto* button = child->GetComponent<actionButton>();
    // Close removes the object only after a wait, so the child list does not change under this
    // loop.
    if (button && button->openCharaID == index) button->Close();
  }
  ReloadActionButtonPos();
}

void actionButtonManager::ClearClose() {
  for (eng::Object* child : object()->children()) {
    if (auto* button = child->GetComponent<actionButton>()) button->Close();
  }
}

void actionButtonManager::ReloadActionButtonPos() {
  const float w = static_cast<float>(eng::Screen::width());
  const float h = static_cast<float>(eng::Screen::height());
  const float r = reverseValue;
  int k = 0;
  for (eng::Object* child : object()->children()) {
    auto* button = child->GetComponent<actionButton>();
    if (!button) continue;
    const float fk = static_cast<float>(k);
    // Slots step sideways and along y. On a 1000 by 2000 screen slot 0 is at (300, 200) and slot 1
    // at (200, 460); for the left hand slot 1 is at (800, 460).
    button->ReloadMoveToPos(
        {0.5f * w - 0.2f * w * r - 0.1f * w * fk * r, 0.1f * h + 0.13f * h * fk});
    // Only active buttons use up a slot, so the remaining ones close the gap while a closing
    // button is still on screen.
    if (button->isActive) button->SetSlotKeys(k++);
  }
  eng::Log::Info("action buttons: " + std::to_string(k));
}

// Saving and loading must pass the same values in the same order: the count, then kind, colour,
// character and plate side for each button.
void actionButtonManager::TurnState(turnStateIo& io) {
  std::vector<actionButton*> open;
  for (eng::Object* child : object()->children()) {
    auto* button = child->GetComponent<actionButton>();
    if (button && button->isActive) open.push_back(button);
  }
  int count = static_cast<int>(open.size());
  // When loading, this replaces the number of buttons now open with the one from the snapshot.
  io.Rule(count);
  if (!io.loading()) {
    for (actionButton* b : open) {
      int kind = b->buttonKind, color = b->gimmickColor, chara = b->openCharaID;
      io.Rule(kind);
      io.Rule(color);
      io.Rule(chara);
      io.Look(b->isSwitchRight);
    }
    return;
  }
  for (eng::Object* child : object()->children()) {
    // Marked inactive as well as destroyed, so an old button still among the children takes no
    // slot when Open deals them out.
    if (auto* button = child->GetComponent<actionButton>()) button->isActive = false;
    eng::Destroy(child);
  }
  // Without a character manager the limit is 0, so only buttons with character -1 pass the check
  // below.
  const int charas = puzzleCharaManager ? static_cast<int>(puzzleCharaManager->useChara.size()) : 0;
  for (int i = 0; i < count && !io.failed(); ++i) {
    int kind = 0, color = 0, chara = 0;
    bool isSwitchRight = false;
    io.Rule(kind);
    io.Rule(color);
    io.Rule(chara);
    io.Look(isSwitchRight);
    // Tested before the numbers are cast to enums and used as an index. With two characters, chara
    // may be -1, 0 or 1.
    if (kind < actionButton::handle || kind > actionButton::key || color < 0 ||
        color >= puzzleManager::none || chara < -1 || chara >= charas) {
      io.Fail("an open button of the snapshot is not one this stage can have");
      return;
    }
    // The cast relies on type and actionButton::kind using the same numbers.
    Open(static_cast<type>(kind), static_cast<puzzleManager::colorType>(color),
         chara >= 0 ? puzzleCharaManager->useChara[chara]->object() : nullptr);
    // Open returns nothing, so the new button is taken from the end of the child list.
    actionButton* made = object()->children().empty()
                             ? nullptr
                             : object()->children().back()->GetComponent<actionButton>();
    // Open has already set the target position, so a restored button stands in its slot without
    // gliding there.
    if (made) made->ShowAtRest(isSwitchRight);
  }
}
