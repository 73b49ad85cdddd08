#include "ui/puzzle/puzzleCharaCanvasEffect.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"

void puzzleCharaCanvasEffect::Start() {
  if (eng::Object* canvas = eng::Scene::Find("Canvas")) {
    object()->SetParent(canvas, false);
    object()->SetSiblingIndex(kSiblingIndex);
  }
  object()->SetLocalScale({1, 1, 1});
  if (eng::Object* o = eng::Scene::Find("puzzleCamera"))
    puzzleCamera = o->GetComponent<eng::Camera>();
  Update();
}

void puzzleCharaCanvasEffect::Update() {
  if (!puzzleCamera || !targetChara || !eng::IsAlive(targetChara)) return;
  const eng::Vec3 p = puzzleCamera->WorldToScreenPoint(targetChara->position());
  object()->SetPosition({p.x, p.y, 0});
}

void puzzleCharaCanvasEffect::ActiveCharaPosition(bool _isActive) {
  if (eng::Object* mark = object()->FindChild("operateCanvasEffect")) mark->SetActive(_isActive);
}
