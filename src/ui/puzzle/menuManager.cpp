/*
 * Start computes the corner position and gives the items their start points and fan offsets;
 * Update keeps the menu itself in that corner. A press flips isOpen and starts a routine that
 * plays the matching animation item by item, and isRunning prevents two such routines from
 * overlapping.
 */
#include "ui/puzzle/menuManager.h"

#include <cmath>

#include "core/coreManager.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/screen.h"
#include "ui/puzzle/menuButton.h"

void menuManager::Start() {
  const float w = static_cast<float>(eng::Screen::width());
  const bool lefty = coreManager::isLeftyHand();
  const eng::Vec2 at(lefty ? 0.9f * w : 0.1f * w, 0.1f * w);
  position_ = at;
  Update();
  // The first item goes straight up, the next ones fan out towards the centre.
  const float step = (lefty ? -45.0f : 45.0f) * 3.14159265f / 180.0f;
  for (size_t i = 0; i < menuButton.size(); ++i) {
    auto* item = menuButton[i] ? menuButton[i]->GetComponent<::menuButton>() : nullptr;
    if (!item) continue;
    const float theta = step * static_cast<float>(i);
    item->startPos = at;
    // The angle is measured from straight up, hence sine for x and cosine for y. At width 1000 on
    // the right-handed layout, item 0 gets (0, 170), item 1 about (120, 120) and item 2 (170, 0).
    item->goalPos = eng::Vec2(std::sin(theta), std::cos(theta)) * (0.17f * w);
  }
}

void menuManager::Update() {
  ::menuButton::PlaceOnScreen(object(), position_);
}

void menuManager::PushMenuButton() {
  isOpen = !isOpen;
  // A press during a running sequence only flips the flag.
  if (isRunning) return;
  StartRoutine(CT_PlayItems(isOpen ? "menuButton_open" : "menuButton_close"));
}

void menuManager::PushAnyMenuButton() {
  eng::Log::Info("push");
  if (isOpen) PushMenuButton();
}

eng::Routine menuManager::CT_PlayItems(std::string state) {
  isRunning = true;
  for (eng::Object* item : menuButton) {
    if (auto* animator = item ? item->GetComponent<eng::Animator>() : nullptr) {
      animator->Play(state, 0, 0);
    }
    // Also waits after empty slots and after the last item, so five entries keep isRunning set for
    // about 0.3 seconds.
    co_await eng::Wait(animationInterval);
  }
  isRunning = false;
}
