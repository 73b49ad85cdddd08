/*
 * Places the credit items below one another, scrolls their parent upward and sets each item's
 * alpha from its current position. Start computes the gaps and positions before it launches
 * CT_Scroll; Update then works from the parent's position alone, so the fade follows the scroll
 * without knowing its timing.
 */
#include "story/staffCreditsManager.h"

#include <algorithm>
#include <numeric>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/canvasGroup.h"

void staffCreditsManager::Start() {
  moveObject = object()->FindChild("object");
  if (!moveObject) return;
  creditItems = moveObject->children();
  // The rates share out moveRange: rates 1, 1, 2 with a range of 400 give gaps of 100, 100 and
  // 200.
  const float sum = std::accumulate(intervalRangeRate.begin(), intervalRangeRate.end(), 0.0f);
  intervalRange.clear();
  for (float rate : intervalRangeRate)
    intervalRange.push_back(sum > 0 ? moveRange / sum * rate : 0);
  float y = 0;
  canvasGroup.clear();
  for (size_t i = 0; i < creditItems.size(); ++i) {
    creditItems[i]->SetLocalPosition({0, -y, 0});
    if (i < intervalRange.size()) y += intervalRange[i];
    // Pushed even when null, so that canvasGroup keeps the same indices as creditItems.
    canvasGroup.push_back(creditItems[i]->GetComponent<eng::CanvasGroup>());
  }
  alphaOriginePos = moveObject->localPosition();
  StartRoutine(CT_Scroll());
}

eng::Routine staffCreditsManager::CT_Scroll() {
  co_await eng::Wait(firstStopTime);
  for (float t = 0; t < 1; t += eng::Time::deltaTime() / moveTime) {
    moveObject->SetLocalPosition(alphaOriginePos + eng::Vec3(0, t * moveRange, 0));
    co_await eng::NextFrame();
  }
  // The loop ends once t reaches 1 without placing that step, so the exact end position is set
  // here.
  moveObject->SetLocalPosition(alphaOriginePos + eng::Vec3(0, moveRange, 0));
}

void staffCreditsManager::Update() {
  if (!moveObject) return;
  for (size_t i = 0; i < creditItems.size(); ++i) {
    if (!canvasGroup[i]) continue;
    const eng::Vec3 at = moveObject->localPosition() + creditItems[i]->localPosition();
    const float d = glm::distance(at, alphaOriginePos);
    // With a fadeRange of 10, distance 8 gives alpha 1, distance 9 gives 0.5 and distance 10 gives
    // 0.
    canvasGroup[i]->alpha = std::clamp((1 - d / fadeRange) * 5, 0.0f, 1.0f);
  }
}
