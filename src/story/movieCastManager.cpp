/*
 * Plays a movie's cuts one after another from a single routine, with one cut object active at a
 * time, and reports the end to the movie manager.
 */
#include "story/movieCastManager.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "story/movieManager.h"

namespace {

// An index past the list's end or a null entry is skipped, so the optional lists may be short or
// have gaps.
void SetActive(const std::vector<eng::Object*>& list, size_t i, bool on) {
  if (i < list.size() && list[i]) list[i]->SetActive(on);
}

}  // namespace

void movieCastManager::Start() {
  if (!movieManager) movieManager = eng::Scene::FindComponentOn<::movieManager>("movieManager");
  StartRoutine(CT_TimeLine());
}

eng::Routine movieCastManager::CT_TimeLine() {
  const size_t n = changeTime.size();
  // Without cuts, or with fewer objects than times, the routine leaves before it touches any
  // object, and MovieEnd is not called from here.
  if (n == 0 || castObject.size() < n) co_return;
  for (size_t i = 0; i < n; ++i) castObject[i]->SetActive(false);
  castObject[0]->SetActive(true);
  for (size_t i = 0; i + 1 < n; ++i) {
    SetActive(setActiveTrueObject, i, true);
    SetActive(setActiveFalseObject, i, false);
    co_await eng::Wait(changeTime[i]);
    castObject[i]->SetActive(false);
    castObject[i + 1]->SetActive(true);
  }
  // The last cut has no successor to switch to, so its wait stands outside the loop; with one cut
  // this is the only wait.
  co_await eng::Wait(changeTime[n - 1]);
  if (movieManager) movieManager->MovieEnd();
}
