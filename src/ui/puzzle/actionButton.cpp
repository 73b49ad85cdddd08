#include "ui/puzzle/actionButton.h"

#include <glm/geometric.hpp>

#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "puzzle/puzzleCharaManager.h"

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
}

void actionButton::Close() {
  if (!isActive) return;
  isActive = false;
  if (aniCon) aniCon->Play("close");
  StartRoutine(CT_DestroyLater());
}

bool actionButton::CanOperate() const {
  if (!isActive || !puzzleManager) return false;
  if (puzzleManager->playCondition == puzzleManager::wait) return false;
  return !(puzzleManager->puzzleCharaManager &&
           puzzleManager->puzzleCharaManager->IsCharaRunning());
}

void actionButton::PushButton_SwitchButton() {
  if (!CanOperate()) return;
  puzzleManager->ActionButton_SwitchGimmick_Change(gimmickColor);
  isSwitchRight = !isSwitchRight;
  if (eng::Object* plate = object()->FindChild("set/switchButton/object/plate")) {
    plate->SetLocalScale(isSwitchRight ? eng::Vec3(-1, 1, 1) : eng::Vec3(1, 1, 1));
  }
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
  if (!isActive || !puzzleManager) return;
  puzzleManager->ActionButton_KeyLockGimmick_Open(gimmickColor);
  Close();
}

eng::Routine actionButton::CT_Glide() {
  for (;;) {
    const eng::Vec2 p(object()->position());
    const float w = static_cast<float>(eng::Screen::width());
    if (glm::distance(p, moveToPos) > 0.01f * w) {
      const eng::Vec2 next = p + (moveToPos - p) * eng::Time::deltaTime() * 10.0f;
      object()->SetPosition({next.x, next.y, object()->position().z});
    }
    co_await eng::NextFrame();
  }
}

eng::Routine actionButton::CT_DestroyLater() {
  co_await eng::Wait(0.5f);
  eng::Destroy(object());
}
