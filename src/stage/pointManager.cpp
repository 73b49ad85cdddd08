/*
 * Turns a layout's placement points into blocks and characters. With isCreateOnly, Start builds at
 * once and leaves the points in place; otherwise Start prepares the event turn and the camera
 * angle, and StartBlockCreate launches a timed routine that also creates characters, adjusts the
 * camera, combines meshes and removes the points. Both ways work on the list from FindPoint and
 * keep the same order: neighbour rays before the colliders go off, and shadow flags before Fix
 * creates the blocks that copy them.
 */
#include "stage/pointManager.h"

#include <cmath>

#include "blocks/terrain/point_stage.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "puzzle/point_charaStartPos.h"
#include "puzzle/puzzleCharaManager.h"
#include "stage/MeshCombiner.h"
#include "stage/blockManager.h"
#include "stage/pointBase.h"

void pointManager::Start() {
  if (isCreateOnly) {
    FindPoint();
    PointBase_GetAroundData();
    PointBase_SetIsShadowBakeStageBlock();
    PointBase_DeleteEditOnly();
    PointBase_ColliderActiveFalse();
    PointBase_Fix();
    isFix = true;
    return;
  }
  puzzleManager = eng::Scene::FindComponentOn<::puzzleManager>("puzzleManager");
  if (eventType != puzzleManager::EventType::none && puzzleManager)
    puzzleManager->ActiveEventTurn(eventType);
  if (eng::Object* rig = eng::Scene::Find("puzzleCameraManager")) {
    if (eng::Object* axieY = rig->FindChild("axieY")) {
      // The turn is multiplied on the left, so it applies after the present rotation of axieY and
      // about the unrotated up axis.
      const eng::Quat turn = glm::angleAxis(glm::radians(-defaultClockRotate), eng::kUp);
      axieY->SetRotation(turn * axieY->rotation());
    }
  }
}

void pointManager::StartBlockCreate() {
  // In build-only mode the start handler builds, without the timeline.
  if (isCreateOnly) return;
  FindPoint();
  StartRoutine(CT_TimeLine());
}

void pointManager::FindPoint() {
  std::vector<pointBase*> found;
  for (eng::Object* child : object()->children()) {
    // A child that is itself a point ends the search on its branch, so points nested below it are
    // not listed, nor is anything deeper than a grandchild.
    if (auto* p = child->GetComponent<pointBase>()) {
      found.push_back(p);
      continue;
    }
    for (eng::Object* grandChild : child->children()) {
      if (auto* p = grandChild->GetComponent<pointBase>()) found.push_back(p);
    }
  }
  // The list is replaced, not extended, so a repeated call gives no duplicates.
  point = std::move(found);
}

eng::Routine pointManager::CT_TimeLine() {
  // Gives the points time to start and set pointName, which the neighbour and character steps
  // compare.
  co_await eng::Wait(0.05f);
  PointBase_GetAroundData();
  PointBase_SetIsShadowBakeStageBlock();
  PointBase_GetCharaLength();
  PointBase_DeleteEditOnly();
  PointBase_ColliderActiveFalse();
  PointBase_Fix();
  isFix = true;
  co_await eng::Wait(0.05f);

  // Comes after Fix, when the new blocks exist.
  if (auto* registry = eng::Scene::FindComponentOn<blockManager>("blockManager"))
    registry->ReloadBlockBase();
  if (auto* camera = eng::Scene::FindComponentOn<puzzleCamera>("puzzleCameraManager")) {
    if (cameraMode == puzzleCamera::allCharaZoomY_freeRotate) camera->Camera_AllCharaZoomY();
    if (cameraMode == puzzleCamera::allCharaZoom_freeRotate) camera->Camera_AllCharaZoom();
  }
  co_await eng::NextFrame();

  if (auto* combiner = eng::Scene::FindComponentOn<MeshCombiner>("blockManager")) {
    combiner->CombineMeshes();
    combiner->StaticBatch();
  }
  co_await eng::Wait(0.1f);
  RemovePoints();
}

void pointManager::PointBase_GetAroundData() {
  for (pointBase* p : point) p->GetAroundData();
}

void pointManager::PointBase_SetIsShadowBakeStageBlock() {
  for (pointBase* lower : point) {
    const eng::Vec3 a = lower->object()->position();
    for (pointBase* upper : point) {
      if (upper == lower || !dynamic_cast<point_stage*>(upper)) continue;
      const eng::Vec3 b = upper->object()->position();
      if (a.y < b.y && std::abs(a.x - b.x) < 0.1f && std::abs(a.z - b.z) < 0.1f) {
        lower->SetIsBakeShadow(true);
      }
    }
  }
}

void pointManager::PointBase_GetCharaLength() {
  std::vector<int> ids;
  for (pointBase* p : point) {
    if (p->pointName != "charaStartPoint") continue;
    auto* start = dynamic_cast<point_charaStartPos*>(p);
    // A start point of another class still counts and gets character id 0. Without start points,
    // CreateChara receives an empty list.
    ids.push_back(start ? start->charaID : 0);
  }
  if (auto* charas = eng::Scene::FindComponentOn<puzzleCharaManager>("puzzleCharaManager")) {
    charas->CreateChara(ids);
  }
}

void pointManager::PointBase_DeleteEditOnly() {
  for (pointBase* p : point) p->DeleteEditOnly();
}

// Must follow PointBase_GetAroundData, whose rays find neighbours by their colliders.
void pointManager::PointBase_ColliderActiveFalse() {
  for (pointBase* p : point) {
    if (auto* collider = p->GetComponent<eng::BoxCollider>()) collider->SetEnabled(false);
  }
}

void pointManager::PointBase_Fix() {
  for (pointBase* p : point) p->Fix();
}

void pointManager::RemovePoints() {
  // Blocks keep reading their point's settings for the whole scene, so the
  // points move to an inactive holder instead of dying with this object: out
  // of the field (no collider, no update, not found by name), still readable.
  eng::Object* keep = eng::Object::Create("pointSettings");
  keep->SetActive(false);
  for (pointBase* p : point) p->object()->SetParent(keep, true);
  // Last, once the points have a new parent. The group objects between this object and its
  // grandchild points were not moved and go with it.
  eng::Destroy(object());
}
