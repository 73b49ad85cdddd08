#include "ui/title/stageSelectMenu_storyButton.h"

#include <array>
#include <string>

#include "core/sceneManager.h"
#include "engine/core/log.h"

void stageSelectMenu_storyButton::Start() {
  BaseStart();
}

void stageSelectMenu_storyButton::PushStoryButton(int stageID) {
  if (!isActiveButton) return;
  static const std::array<const std::string*, 10> kMovies = {
      &sceneManager::SCENE_NAME_CODE_movieScene_movie0_opening,
      &sceneManager::SCENE_NAME_CODE_movieScene_movie1_encountGirl,
      &sceneManager::SCENE_NAME_CODE_movieScene_movie2_nextPlanet,
      &sceneManager::SCENE_NAME_CODE_movieScene_movie3_bubbleChallenge,
      &sceneManager::SCENE_NAME_CODE_movieScene_movie4_goToComet,
      &sceneManager::SCENE_NAME_CODE_movieScene_movie5_starGirlPiece,
      &sceneManager::SCENE_NAME_CODE_movieScene_movie6_starPieceGoToComet,
      &sceneManager::SCENE_NAME_CODE_movieScene_movie7_staffCredits,
      &sceneManager::SCENE_NAME_CODE_movieScene_movie8_epilogue,
      &sceneManager::SCENE_NAME_CODE_movieScene_movie9_happyEnd,
  };
  eng::Log::Info("pushStorButton");
  if (stageID < 0 || stageID >= static_cast<int>(kMovies.size()) || !sceneManager) return;
  sceneManager->JumpScene(*kMovies[stageID]);
}
