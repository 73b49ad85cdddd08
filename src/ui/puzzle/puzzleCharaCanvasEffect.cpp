/*
 * Moves the overlay under the canvas, then each frame copies the target's screen position to it
 * and matches the mark to whether the target is the operated character. targetChara has to be
 * supplied from outside.
 */
#include "ui/puzzle/puzzleCharaCanvasEffect.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"

void puzzleCharaCanvasEffect::Start() {
  if (eng::Object* canvas = eng::Scene::Find("Canvas")) {
    object()->SetParent(canvas, false);
    object()->SetSiblingIndex(kSiblingIndex);
  }
  object()->SetLocalScale({1, 1, 1});
  if (eng::Object* o = eng::Scene::Find("puzzleCamera"))
    puzzleCamera = o->GetComponent<eng::Camera>();
  if (eng::Object* o = eng::Scene::Find("puzzleCharaManager")) {
    charaManager = o->GetComponent<puzzleCharaManager>();
  }
  // Run once here, after the lookups it depends on, so the overlay is placed without waiting for
  // the next frame.
  Update();
}

void puzzleCharaCanvasEffect::Update() {
  // With the target gone, the overlay keeps its last position and mark.
  if (!targetChara || !eng::IsAlive(targetChara)) return;
  // The mark stays on the operated character from the first frame on and
  // after a reset, which hands the first character back without a change.
  if (charaManager) {
    ActiveCharaPosition(charaManager->operatingChara &&
                        charaManager->operatingChara->object() == targetChara);
  }
  if (!puzzleCamera) return;
  const eng::Vec3 p = puzzleCamera->WorldToScreenPoint(targetChara->position());
  object()->SetPosition({p.x, p.y, 0});
}

void puzzleCharaCanvasEffect::ActiveCharaPosition(bool _isActive) {
  eng::Object* mark = object()->FindChild("operateCanvasEffect");
  // Touches the mark only on a real change, since Update calls this every frame.
  if (mark && mark->activeSelf() != _isActive) mark->SetActive(_isActive);
}
