// "puzzleScene": the well-known objects of one puzzle attempt and the wiring
// between them: the camera rig, the field, the canvas with its controls,
// counters and menus.
#include <set>
#include <string>

#include "core/sceneManager.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/keyBinding.h"
#include "events/puzzleEventManager.h"
#include "fx/puzzleScreenLook.h"
#include "online/RankingManager.h"
#include "puzzle/clearManager.h"
#include "puzzle/eventTurn.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleHint.h"
#include "puzzle/puzzleManager.h"
#include "puzzle/puzzleUndo.h"
#include "puzzle/replayGage.h"
#include "puzzle/stepCountManager.h"
#include "puzzleSceneCamera.h"
#include "puzzleSceneControls.h"
#include "puzzleSceneHud.h"
#include "puzzleSceneMenus.h"
#include "sceneBuild.h"
#include "sceneManagerObject.h"
#include "stage/MeshCombiner.h"
#include "stage/blockManager.h"
#include "stage/puzzleData.h"
#include "stage/stageCreateManager.h"
#include "templates/ui/puzzle/puzzleControlSprites.h"
#include "templates/ui/uiKit.h"
#include "ui/puzzle/actionButtonManager.h"
#include "ui/puzzle/moveButton.h"
#include "ui/puzzle/puzzleBackGround.h"
#include "ui/puzzle/puzzleCamera.h"
#include "ui/puzzle/puzzleControlKeys.h"
#include "ui/puzzle/stageClearMenu.h"
#include "ui/puzzle/tutorialPopUp.h"

namespace {

using eng::Object;
using sceneBuild::Child;
using sceneBuild::Text;

// Objects are created first and wired together near the end, because most of the links are raw
// pointers between objects that must already exist. A new manager therefore needs its creation
// above the block of assignments and its links inside it.
void BuildPuzzleScene() {
  // Stages may share a track. The set keeps one entry per name, so ten stages on three tracks
  // yield three names, and it hands them over in sorted order whatever the stage order.
  std::set<std::string> music;
  for (int id = 0; id < puzzleData::kStageCount; ++id) {
    music.insert(puzzleData::GetPuzzleInfo(id, puzzleData::getBGM));
  }
  BuildSceneManagerObject({music.begin(), music.end()},
                          {"puzzleClear", "waterUp", "puzzleMiss", "puzzleReset"});
  // The light is kept in a variable because the screen look is applied to it once the camera rig
  // has been built.
  Object* sun = Object::Create("directionalLight");
  sun->SetEulerAngles({50, -30, 0});
  sun->AddComponent<eng::Light>();
  Object::Create("RankingManager")->AddComponent<RankingManager>();
  puzzleCamera* camera = puzzleSceneCamera::BuildCamera();
  puzzleScreenLook::Apply(sun);

  Object* managerObject = Object::Create("puzzleManager");
  auto* manager = managerObject->AddComponent<puzzleManager>();
  auto* charaManager = Object::Create("puzzleCharaManager")->AddComponent<puzzleCharaManager>();
  Object* blocks = Object::Create("blockManager");
  auto* registry = blocks->AddComponent<blockManager>();
  blocks->AddComponent<MeshCombiner>();
  blocks->AddComponent<eng::MeshFilter>();
  auto* clear = Object::Create("clearManager")->AddComponent<clearManager>();
  // Undo and hint each take a pointer back to the manager, so they have to be created after it.
  Object::Create("puzzleUndo")->AddComponent<puzzleUndo>()->puzzleManager = manager;
  Object::Create("puzzleHint")->AddComponent<puzzleHint>()->puzzleManager = manager;
  Object::Create("stageCreateManager")->AddComponent<stageCreateManager>();
  // The world events come as one template: the owner and its seven inactive events.
  Object* eventObject = eng::Resources::Instantiate("event/puzzleEventManager");
  // If the template gives no object, events stays null and the build carries on. The manager then
  // receives a null puzzleEventManager, and the back links further down are skipped.
  auto* events = eventObject ? eventObject->GetComponent<puzzleEventManager>() : nullptr;
  puzzleBackGround* background = BuildBackGround();

  Object* canvas = Object::Create("Canvas");
  canvas->AddComponent<eng::Canvas>()->referenceResolution = {540, 960};
  // Drawing order: the drag panel, the counters, then (at sibling index 5)
  // the characters' overlays, then the controls and the menus.
  puzzleSceneControls::BuildCameraRotatePanel(canvas, camera);
  manager->puzzleIDText = uiKit::Label("puzzleIDText", canvas, "", {0.5f, 1}, {240, 32}, {0, -20},
                                       20, eng::Color(0.22f, 0.2f, 0.28f, 0.7f));
  // These calls also fix sibling order. If each builder adds one child, the drag panel is 0, the
  // label 1, the step count 2, the gage 3 and the turn counter 4, which leaves 5 as the first
  // place behind the counters. Another canvas child inserted above here would shift that index.
  stepCountManager* counter = BuildStepCount(canvas);
  replayGage* gage = BuildReplayGage(canvas);
  eventTurn* turn = BuildEventTurn(canvas);
  moveButton* pad = puzzleSceneControls::BuildMovePad(canvas, camera, charaManager);
  actionButtonManager* buttons = puzzleSceneControls::BuildActionButtonManager(canvas);
  // After the drag panel, so it follows the view in the frame the view turns.
  puzzleSceneCamera::BuildBackGroundCamera(camera, background->object());
  Child(canvas, "menuSET");
  stageClearMenu* clearMenu = BuildClearMenu(canvas);
  tutorialPopUp* tutorials = BuildTutorials(canvas);

  // From here on, mostly pointers are stored, and several links run both ways: the manager knows
  // clearManager and the events, and they know it. A field left out here is not filled anywhere
  // else in this function.
  manager->cameraManager = camera;
  manager->puzzleCharaManager = charaManager;
  manager->blockManager = registry;
  manager->actionButtonManager = buttons;
  manager->stepCountManager = counter;
  manager->eventTurn = turn;
  manager->puzzleEventManager = events;
  manager->puzzleBackGround = background;
  manager->tutorialPopUp = tutorials;
  manager->debugMenuObject = Child(canvas, "debugMenu", false);
  // The text is created under debugMenuObject, so the assignment above has to come first.
  manager->debugJumpToStageIDText = Text(manager->debugMenuObject, "jumpStageID");
  manager->puzzleMissObject = Child(canvas, "puzzleMiss", false);
  manager->stageClearMenu = clearMenu;
  manager->clearManager = clear;
  manager->stageClearObject = Child(canvas, "stageClear", false);
  clear->puzzleManager = manager;
  clear->clearObject.push_back(Child(canvas, "clearObject", false));
  charaManager->replayGage = gage;
  charaManager->moveButton = pad;
  // The position in charaIconSprite equals the index given to PortraitName, so entry 0 is portrait
  // 0 and entry 1 is portrait 1.
  for (int i = 0; i < 2; ++i) {
    charaManager->charaIconSprite.push_back(puzzleControlSprites::PortraitName(i));
  }
  if (events) {
    events->puzzleManager = manager;
    events->puzzleCharaManager = charaManager;
  }
  // Runs after the wiring, so the menus receive a manager whose fields are already set.
  BuildPuzzleMenus(canvas, manager);
  // Escape and the gamepad's start press the fan menu's own button.
  if (Object* menu = eng::Scene::Find("menuManager")) {
    // The object is looked up by name after the menus are built. If there is none, the scene still
    // comes up, just without this key binding.
    menu->AddComponent<eng::KeyBinding>(puzzleControlKeys::Menu());
  }
}

// The constructor of reg runs during static initialisation and hands the builder to the engine
// under the scene's name code, so nothing has to call it by hand. RegisterScene must therefore
// work before main starts.
struct Registrar {
  Registrar() {
    eng::Engine::RegisterScene(sceneManager::SCENE_NAME_CODE_puzzleScene, BuildPuzzleScene);
  }
} reg;

}  // namespace
