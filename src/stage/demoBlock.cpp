/*
 * Shows one child of the object as the preview piece and animates it into place. ReloadDemoBlock
 * picks the child and notes its resting position, which the rise in CT_SetActive and the clean-up
 * in OnDisable both return to. Without a chosen child, showing and hiding do nothing.
 */
#include "stage/demoBlock.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"

void demoBlock::SetActiveDemoBlock(bool isActive, int demoBlockID) {
  // Hidden by zero scale rather than by deactivation, so the object itself stays active.
  object()->SetLocalScale(eng::Vec3(isActive ? 1.0f : 0.0f));
  if (isActive) ReloadDemoBlock(demoBlockID, 0);
}

void demoBlock::SetActive(bool _isActive) {
  if (!demoObject) return;
  demoObject->SetActive(_isActive);
  if (_isActive) StartRoutine(CT_SetActive());
}

void demoBlock::ReloadDemoBlock(int demoBlockID, int worldDesignID) {
  if (demoObject) demoObject->SetActive(false);
  const std::string w = std::to_string(worldDesignID);
  std::string path;
  float angle = 0;
  if (demoBlockID == 500) {
    path = "coneTree/" + w + "_tree";
  } else if (demoBlockID == 10000) {
    path = "stage/" + w + "_purpleDreamTop";
  } else if (demoBlockID >= 510 && demoBlockID <= 519) {
    // The last digit picks the pole: id 513 with design 2 gives "poleTree/2_poleTree_3".
    path = "poleTree/" + w + "_poleTree_" + std::to_string(demoBlockID - 510);
  } else if (demoBlockID == 600) {
    path = "rock/" + w + "_rock";
  } else if (demoBlockID == 520 || demoBlockID == 521) {
    path = "bridge/" + w + "_bridge";
    angle = (demoBlockID - 520) * 90.0f;
  } else if (demoBlockID >= 610 && demoBlockID <= 613) {
    path = "fence/" + w + "_fence";
    angle = (demoBlockID - 610) * 90.0f;
  }
  // An id outside the cases leaves the path empty and so clears demoObject.
  eng::Object* child = path.empty() ? nullptr : object()->FindChild(path);
  demoObject = child;
  if (!child) return;
  child->SetLocalEulerAngles({0, angle, 0});
  child->SetActive(true);
  firstPos = child->localPosition();
}

eng::Routine demoBlock::CT_SetActive() {
  if (isRunning) co_return;
  isRunning = true;
  demoObject->SetLocalScale(eng::Vec3(0));
  // Height delays the start: at y = 4 and timeScale 4 the wait is 1, plus up to 0.08 at random so
  // that pieces of one layer do not move in lockstep.
  co_await eng::Wait(object()->localPosition().y / timeScale + eng::Random::Range(0.0f, 0.08f));
  // At t = 0.1 the piece sits 0.45 below rest at a tenth of its height; both gaps close as t nears
  // 1, and the lines after the loop set the exact end.
  for (float t = 0.1f; t < 1; t += timeScale * eng::Time::deltaTime()) {
    demoObject->SetLocalPosition(firstPos - eng::Vec3(0, (1 - t) * 0.5f, 0));
    demoObject->SetLocalScale({1, t, 1});
    co_await eng::NextFrame();
  }
  demoObject->SetLocalPosition(firstPos);
  demoObject->SetLocalScale(eng::Vec3(1));
  isRunning = false;
}

void demoBlock::OnDisable() {
  if (!isRunning) return;
  isRunning = false;
  if (!demoObject) return;
  demoObject->SetLocalPosition(firstPos);
  demoObject->SetLocalScale(eng::Vec3(1));
}
