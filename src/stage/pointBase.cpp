/*
 * Creates a point's block, finds its neighbours by raycast and stores the settings of its checks.
 * CreateBlock links point and block in both directions, while the Active_ methods just write
 * fields. GetAroundData does nothing unless isActive_CheckConnection was set beforehand, and it
 * compares kind names, so the points must have theirs by then.
 */
#include "stage/pointBase.h"

#include "blocks/gimmick/blockBase.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"

void pointBase::CreateBlock(const std::string& blockPath_atResource) {
  eng::Object* registry = eng::Scene::Find("blockManager");
  eng::Object* made = eng::Resources::Instantiate(blockPath_atResource, registry);
  if (!made) return;  // Resources has logged the unknown path
  made->SetPosition(object()->position());
  block = made;
  blockBase = made->GetComponent<::blockBase>();
  if (blockBase) {
    blockBase->pointOwner = this;
    // Copied once, at creation, so SetIsBakeShadow has to be called before this to reach the
    // block.
    blockBase->isBlockBaseBakeShadowByStageBlock = isBlockBaseBakeShadowByStageBlock;
  }
}

void pointBase::GetAroundData() {
  if (!isActive_CheckConnection) return;
  struct Side {
    eng::Vec3 direction;
    std::string* name;
    pointBase** point;
  };
  const Side sides[] = {
      {{1, 0, 0}, &pointName_right, &pointBase_right},
      {{-1, 0, 0}, &pointName_left, &pointBase_left},
      {{0, 1, 0}, &pointName_up, &pointBase_up},
      {{0, -1, 0}, &pointName_down, &pointBase_down},
      {{0, 0, 1}, &pointName_forward, &pointBase_forward},
      {{0, 0, -1}, &pointName_back, &pointBase_back},
  };
  // A side whose ray hits nothing, or hits an object without a point, keeps its earlier values,
  // which are "null" and nullptr at first.
  for (const Side& side : sides) {
    ray = {object()->position(), side.direction};
    if (!eng::Physics::Raycast(ray.origin, ray.direction, rayDistance, hit)) continue;
    if (auto* other = hit.object->GetComponent<pointBase>()) {
      *side.name = other->pointName;
      *side.point = other;
    }
  }
  // Connected means a neighbour of the same kind, not just any neighbour: a bridge beside a fence
  // has its pointer set but stays unconnected.
  isConnect_right = pointName_right == pointName;
  isConnect_left = pointName_left == pointName;
  isConnect_up = pointName_up == pointName;
  isConnect_down = pointName_down == pointName;
  isConnect_forward = pointName_forward == pointName;
  isConnect_back = pointName_back == pointName;
}

void pointBase::DeleteEditOnly() {
  // The child is switched off, not destroyed, and a point without one is left as it is.
  if (eng::Object* editOnly = object()->FindChild("editOnly")) editOnly->SetActive(false);
}

void pointBase::Active_CheckRideOnChara(const eng::Vec3& onCharaPosition, float radius) {
  ocp = onCharaPosition;
  checkRideOnCharaPosition = onCharaPosition;
  checkRideOnCharaRadius = radius;
  isActive_CheckRideOnChara = true;
}

void pointBase::Active_CheckSwitchGimmick(puzzleManager::colorType _color) {
  isActive_CheckIsOnSwitchGimmick = true;
  checkIsOnSwitchGimmickColor = _color;
}

void pointBase::Active_CheckHandleGimmick(puzzleManager::colorType _color) {
  isActive_CheckIsRotateHandleGimmick = true;
  checkIsRotateHandleGimmickColor = _color;
}

void pointBase::Active_CheckNearChara(float _distance, const eng::Vec3& _originPosition) {
  checkNearCharaDistance = _distance;
  checkNearChara_originPosition = _originPosition;
  isActive_CheckNearChara = true;
}
