// "stageSelectScene": the hub. The world map with its planets behind, the
// stage buttons of the viewed world, the preview window of the chosen stage,
// the footer menus and, in debug mode, the debug buttons.
#include "core/sceneManager.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rectTransform.h"
#include "sceneManagerObject.h"
#include "stageSelectButtons.h"
#include "stageSelectMap.h"
#include "stageSelectMenus.h"
#include "stageSelectPreview.h"
#include "templates/ui/uiKit.h"
#include "ui/select/stageSelectCamera.h"
#include "ui/select/stageSelectManager.h"

namespace {

using eng::Object;

Object* MenuRoot(const char* name, Object* canvas) {
  Object* o = uiKit::Node(name, canvas, {0.5f, 0.5f}, {540, 960}, {0, 0});
  eng::RectTransform::Of(o)->Stretch();
  return o;
}

void BuildStageSelectScene() {
  BuildSceneManagerObject({"stageSelect", "stageSelect_pinch"},
                          {"puzzleStart", "worldSelect", "stageButton_getPiece"});
  // First, so that its start runs before every piece it sets up.
  auto* manager = Object::Create("stageSelectManager")->AddComponent<stageSelectManager>();

  stageSelectMap map = BuildStageSelectMap();
  manager->worldPlanet = map.planets;
  manager->stageSelectCamera = map.camera;
  manager->stageIconStudio = map.iconStudio;
  manager->demoStageManager = map.diorama;
  manager->demoAspectMoveObject = map.dioramaAspect;
  manager->BG_default = map.skyDefault;
  manager->BG_pinch = map.skyPinch;

  Object* canvas = Object::Create("Canvas");
  canvas->AddComponent<eng::Canvas>()->referenceResolution = {540, 960};
  eng::RectTransform::Of(canvas);
  Object* puzzle = MenuRoot("stageSelectMenu_puzzle", canvas);
  manager->stageSelectMenu_puzzle = puzzle;
  BuildStageSelectPanel(puzzle);
  BuildStageSelectPreview(canvas, puzzle, manager);
  map.camera->canvas_effect_inToPlanet = canvas->FindChild("canvas_effect_inToPlanet");
  manager->stageSelectMenu_story = BuildStageSelectMenu_story(canvas);
  manager->stageSelectMenu_challenge = BuildStageSelectChallengeMenu(canvas, manager);
  manager->stageSelectMenu_option = BuildStageSelectMenu_option(canvas);
  BuildGlobalFooterMenu(
      canvas, [manager](const std::string& menu) { manager->PushFooterMenuButton(menu); });
  BuildStageSelectTopBar(canvas, manager);
  BuildStageSelectDebugMenu(canvas, manager);
  // The records pop-ups start after the controller.
  for (const char* path : {"ui/select/popUp_recordManager", "ui/select/totalScoreWindow"}) {
    if (eng::Resources::Exists(path)) eng::Resources::Instantiate(path, canvas);
  }
}

const bool kRegistered = (eng::Engine::RegisterScene(sceneManager::SCENE_NAME_CODE_stageSelectScene,
                                                     BuildStageSelectScene),
                          true);

}  // namespace
