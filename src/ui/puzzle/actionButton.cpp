/*
 * Runs one context button from its setup to its removal. The manager gives it a colour, a
 * character icon, a target position and slot keys; CT_Glide then moves it towards that target
 * every frame. Presses are passed to puzzleManager with the button's gimmickColor. Close clears
 * isActive at once but leaves the object in the scene for a moment, so code that walks the buttons
 * has to look at that flag.
 */
#include "ui/puzzle/actionButton.h"

#include <cctype>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/keyBinding.h"
#include "engine/ui/sprites.h"
#include "engine/ui/text.h"
#include "puzzle/puzzleCharaManager.h"
#include "ui/puzzle/puzzleControlKeys.h"

void actionButton::Start() {
  if (eng::Object* o = eng::Scene::Find("puzzleManager")) {
    puzzleManager = o->GetComponent<::puzzleManager>();
  }
  aniCon = GetComponent<eng::Animator>();
  StartRoutine(CT_Glide());
}

void actionButton::SetColor(puzzleManager::colorType _color) {
  if (_color == puzzleManager::none) return;
  gimmickColor = _color;
  // The colour may be set right after creation, before Start has found the manager.
  if (!puzzleManager) {
    if (eng::Object* o = eng::Scene::Find("puzzleManager")) {
      puzzleManager = o->GetComponent<::puzzleManager>();
    }
  }
  eng::Object* tint = object()->FindChild("condition/gimmickColor");
  auto* image = tint ? tint->GetComponent<eng::Image>() : nullptr;
  if (image && puzzleManager)
    image->color = puzzleManager->Get_GimmickColor(_color, puzzleManager::normal);
}

void actionButton::SetChara(const std::string& _charaSprite) {
  charaSprite = _charaSprite;
  eng::Object* icon = object()->FindChild("condition/charaIcon");
  if (auto* image = icon ? icon->GetComponent<eng::Image>() : nullptr) {
    image->sprite = eng::Sprites::Get(_charaSprite);
  }
}

// Child paths differ by template, so buttonKind must be set before keys are bound or the plate of
// presses is looked up.
eng::Object* actionButton::PrimaryPress() const {
  switch (buttonKind) {
    case handle:
      return object()->FindChild("set/handleRight");
    case switch_:
      return object()->FindChild("set/switchButton");
    case key:
      return object()->FindChild("set/keyButton");
  }
  return nullptr;
}

eng::Object* actionButton::SecondaryPress() const {
  return buttonKind == handle ? object()->FindChild("set/handleLeft") : nullptr;
}

namespace {

// The keys of one press, and the first of them on its key cap.
void Bind(eng::Object* press, std::vector<eng::Key> keys) {
  if (!press) return;
  auto* binding = press->GetComponent<eng::KeyBinding>();
  if (!binding) return;
  eng::Object* cap = press->FindChild("keyCap");
  // An empty list hides the key cap, and the last line then clears the binding.
  if (cap) cap->SetActive(!keys.empty());
  if (eng::Object* label = press->FindChild("keyCap/Text"); label && !keys.empty()) {
    if (auto* text = label->GetComponent<eng::Text>()) {
      std::string name(eng::KeyName(keys.front()));
      // toupper needs a value in the unsigned char range; a negative char would be undefined
      // behaviour.
      for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      text->text = name;
    }
  }
  binding->keys = std::move(keys);
}

}  // namespace

void actionButton::SetSlotKeys(int slot) {
  std::vector<eng::Key> primary = puzzleControlKeys::SlotPrimary(slot);
  std::vector<eng::Key> secondary = puzzleControlKeys::SlotSecondary(slot);
  // A handle has two presses, so each takes its own keys; the other kinds have no second press.
  if (eng::Object* second = SecondaryPress()) {
    Bind(second, std::move(secondary));
  } else {
    // One press only: both keys of the slot press it.
    primary.insert(primary.end(), secondary.begin(), secondary.end());
  }
  Bind(PrimaryPress(), std::move(primary));
}

void actionButton::Close() {
  if (!isActive) return;
  isActive = false;
  // The object outlives this call, so its keys are released now and cannot trigger it or collide
  // with a button that takes over the slot.
  Bind(PrimaryPress(), {});
  Bind(SecondaryPress(), {});
  if (aniCon) aniCon->Play("close");
  StartRoutine(CT_DestroyLater());
}

bool actionButton::CanOperate() const {
  if (!isActive || !puzzleManager) return false;
  if (puzzleManager->playCondition == puzzleManager::wait) return false;
  // While a character is running, switches and handles do not respond.
  return !(puzzleManager->puzzleCharaManager &&
           puzzleManager->puzzleCharaManager->IsCharaRunning());
}

void actionButton::PushButton_SwitchButton() {
  if (!CanOperate()) return;
  puzzleManager->ActionButton_SwitchGimmick_Change(gimmickColor);
  // Flipped with each accepted press, so the plate follows the gimmick's changes.
  isSwitchRight = !isSwitchRight;
  ShowPlate();
}

void actionButton::ShowPlate() {
  if (eng::Object* plate = object()->FindChild("set/switchButton/object/plate")) {
    // A scale of -1 on x mirrors the plate instead of needing a second image.
    plate->SetLocalScale(isSwitchRight ? eng::Vec3(-1, 1, 1) : eng::Vec3(1, 1, 1));
  }
}

void actionButton::ShowAtRest(bool _isSwitchRight) {
  isSwitchRight = _isSwitchRight;
  ShowPlate();
  // Jumps to the target, so moveToPos must be set before this; z is kept.
  object()->SetPosition({moveToPos.x, moveToPos.y, object()->position().z});
}

void actionButton::PushButton_Handle_Right() {
  if (!CanOperate()) return;
  puzzleManager->ActionButton_HandleGimmick_Rotate(gimmickColor, true);
}

void actionButton::PushButton_Handle_Left() {
  if (!CanOperate()) return;
  puzzleManager->ActionButton_HandleGimmick_Rotate(gimmickColor, false);
}

void actionButton::PushButton_Key() {
  // Does not go through CanOperate, so a key is also accepted in wait or while a character runs.
  // Close clears isActive, and a second press does nothing.
  if (!isActive || !puzzleManager) return;
  puzzleManager->ActionButton_KeyLockGimmick_Open(gimmickColor);
  Close();
}

eng::Routine actionButton::CT_Glide() {
  for (;;) {
    const eng::Vec2 p(object()->position());
    const float w = static_cast<float>(eng::Screen::width());
    // Stops within 1% of the screen width, 10 pixels at a width of 1000.
    if (glm::distance(p, moveToPos) > 0.01f * w) {
      // Covers a share of the remaining way, so the button slows as it arrives: with 0.02 s per
      // frame the share is 20%, and 100 pixels away it moves 20.
      const eng::Vec2 next = p + (moveToPos - p) * eng::Time::deltaTime() * 10.0f;
      object()->SetPosition({next.x, next.y, object()->position().z});
    }
    co_await eng::NextFrame();
  }
}

eng::Routine actionButton::CT_DestroyLater() {
  // Leaves time for the closing animation to be seen.
  co_await eng::Wait(0.5f);
  eng::Destroy(object());
}
