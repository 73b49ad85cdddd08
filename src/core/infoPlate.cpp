/*
 * Fills, places and opens the notice, and on the button press plays its closing animation before
 * destroying the whole object.
 */
#include "core/infoPlate.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/screen.h"
#include "engine/ui/text.h"

void infoPlate::ReloadInfo(const std::string& infoTitle, const std::string& infoMessage,
                           int messageTextAnchor, const std::string& closeButtonName) {
  if (infoTitleText) infoTitleText->text = infoTitle;
  if (infoMessageText) {
    infoMessageText->text = infoMessage;
    // A number outside the enum's range leaves the alignment as it was.
    if (messageTextAnchor >= 0 &&
        messageTextAnchor <= static_cast<int>(eng::TextAnchor::lowerRight)) {
      infoMessageText->alignment = static_cast<eng::TextAnchor>(messageTextAnchor);
    }
  }
  // Comes before the scale, position and sibling order, which are meant to hold under the new
  // parent.
  if (eng::Object* canvas = eng::Scene::Find("Canvas")) object()->SetParent(canvas, false);
  object()->SetLocalScale({1, 1, 1});
  object()->SetPosition({eng::Screen::width() * 0.5f, eng::Screen::height() * 0.5f, 0});
  object()->SetAsLastSibling();
  if (closeButtonText) closeButtonText->text = closeButtonName;
  if (auto* animator = GetComponent<eng::Animator>()) animator->Play("open", 0, 0);
}

void infoPlate::PushOKButton() {
  StartRoutine(CT_PushOKButton());
}

eng::Routine infoPlate::CT_PushOKButton() {
  // The flag is not cleared again, because the object is destroyed at the end; further presses
  // return here.
  if (isRunning) co_return;
  isRunning = true;
  if (auto* animator = GetComponent<eng::Animator>()) animator->Play("close", 0, 0);
  // Gives the "close" animation half a second to show before the object goes.
  co_await eng::Wait(0.5f);
  eng::Destroy(object());
}
