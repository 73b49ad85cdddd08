/*
 * Passes a press on a story entry to the scene manager; a locked entry, an id outside the movie
 * list or a missing manager changes no scene.
 */
#include "ui/title/stageSelectMenu_storyButton.h"

#include <string>

#include "core/sceneManager.h"
#include "engine/core/log.h"

void stageSelectMenu_storyButton::Start() {
  BaseStart();
}

void stageSelectMenu_storyButton::PushStoryButton(int stageID) {
  if (!isActiveButton) return;
  const auto& kMovies = sceneManager::MOVIE_SCENE_NAMES;
  eng::Log::Info("pushStorButton");
  if (stageID < 0 || stageID >= static_cast<int>(kMovies.size()) || !sceneManager) return;
  sceneManager->JumpScene(*kMovies[stageID]);
}
