/*
 * Sets the movie's frame rate one second after the start and carries out the change of scene when
 * the movie ends. The timeline and the skip button both arrive at MovieEnd, where isMoveEnd lets
 * only the first call through. The next scene depends on the current scene's name and on the
 * first-showing flags kept in coreManager.
 */
#include "story/movieManager.h"

#include "core/coreManager.h"
#include "core/sceneManager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

void movieManager::Start() {
  isMoveEnd = false;
  StartRoutine(CT_FrameRate());
}

eng::Routine movieManager::CT_FrameRate() {
  co_await eng::Wait(1);
  eng::Time::SetVSyncCount(0);
  eng::Time::SetTargetFrameRate(targetFPS);
}

void movieManager::MovieEnd() {
  // A skip may come before the timeline runs out, and the later call must not request a second
  // jump.
  if (isMoveEnd) return;
  isMoveEnd = true;
  // A skip during a slow-motion stretch must not carry the slow time on.
  eng::Time::SetTimeScale(1);
  auto* manager = eng::Scene::FindComponentOn<sceneManager>("sceneManager");
  eng::Log::Info("movieManager: end of " + coreManager::jumpScene_To);
  if (!manager) {
    eng::Log::Error("movieManager: the scene has no \"sceneManager\"");
    return;
  }
  const std::string& movie = eng::Engine::scene().name();
  if (movie == sceneManager::SCENE_NAME_CODE_movieScene_movie7_staffCredits &&
      coreManager::isFirstPlayMovie_staffRoll) {
    // Cleared before the jump, so the next showing of the credits falls through to the stage
    // select.
    coreManager::isFirstPlayMovie_staffRoll = false;
    manager->JumpScene(sceneManager::SCENE_NAME_CODE_titleScene);
  } else if (movie == sceneManager::SCENE_NAME_CODE_movieScene_movie9_happyEnd &&
             coreManager::isFirstPlayMovie_epilogue) {
    coreManager::isFirstPlayMovie_epilogue = false;
    manager->JumpScene(sceneManager::SCENE_NAME_CODE_titleScene);
  } else {
    manager->JumpScene(sceneManager::SCENE_NAME_CODE_stageSelectScene);
  }
}
