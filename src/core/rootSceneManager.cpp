/*
 * Loads the title scene directly, bypassing sceneManager's JumpScene and its movie checks.
 */
#include "core/rootSceneManager.h"

#include "core/sceneManager.h"
#include "engine/core/scene.h"

void rootSceneManager::Start() {
  eng::Engine::LoadScene(sceneManager::SCENE_NAME_CODE_titleScene);
}
