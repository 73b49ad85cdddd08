// "puzzleScene": the well-known objects of one puzzle attempt and the wiring
// between them. Widgets are headless stand-ins until drawing comes.
#include <set>
#include <string>

#include "core/sceneManager.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/resources/resources.h"
#include "events/puzzleEventManager.h"
#include "online/RankingManager.h"
#include "puzzle/clearManager.h"
#include "puzzle/eventTurn.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"
#include "puzzle/replayGage.h"
#include "puzzle/stepCountManager.h"
#include "puzzleSceneHud.h"
#include "puzzleSceneMenus.h"
#include "sceneBuild.h"
#include "sceneManagerObject.h"
#include "stage/MeshCombiner.h"
#include "stage/blockManager.h"
#include "stage/puzzleData.h"
#include "stage/stageCreateManager.h"
#include "ui/puzzle/actionButtonManager.h"
#include "ui/puzzle/moveButton.h"
#include "ui/puzzle/puzzleBackGround.h"
#include "ui/puzzle/puzzleCamera.h"
#include "ui/puzzle/stageClearMenu.h"
#include "ui/puzzle/tutorialPopUp.h"

namespace {

using eng::Object;
using sceneBuild::Animator;
using sceneBuild::Child;
using sceneBuild::Text;

puzzleCamera* BuildCamera() {
  Object* root = Object::Create("puzzleCameraManager");
  Animator(root, {"puzzleCameraManager_reset", "puzzleCameraManager_clear",
                  "puzzleCameraManager_miss", "puzzleCameraManager_close"});
  auto* camera = root->AddComponent<puzzleCamera>();
  for (int world = 0; world < puzzleData::kWorldCount; ++world) {
    const float t = static_cast<float>(world) / puzzleData::kWorldCount;
    camera->backGroundColor.push_back({0.55f + 0.3f * t, 0.75f - 0.4f * t, 0.95f - 0.5f * t, 1});
  }
  Object* axieX = Child(Child(root, "axieY"), "axieX");
  // The rig looks down on the field; the mode sets the distance.
  axieX->SetLocalEulerAngles({35, 0, 0});
  Object* lens = Child(Child(axieX, "puzzleCameraObject"), "puzzleCamera");
  lens->SetTag("MainCamera");
  lens->AddComponent<eng::Camera>();
  return camera;
}

moveButton* BuildMovePad(Object* canvas, puzzleCamera* camera) {
  Object* origine = Child(canvas, "moveButtonOrigine");
  Object* pad = Child(origine, "moveButton");
  auto* pad_ = pad->AddComponent<moveButton>();
  pad_->origin = camera->object()->FindChild("axieY");
  pad_->moveButtonOriginAniCon = Animator(pad, {"pushDown", "pushUp"});
  Object* buttons = Child(pad, "buttonSET");
  for (size_t i = 0; i < pad_->moveButtonString.size(); ++i) {
    pad_->moveButtonOverLights[i] =
        Child(Child(buttons, pad_->moveButtonString[i]), "overLight", false);
  }
  pad_->lockObject = Child(pad, "lock");
  pad_->unlockObject = Child(pad, "unlock");
  pad_->gearSET = Child(canvas, "gearSET");
  pad_->charaChangeUIEffect = Child(pad, "charaChangeUIEffect", false);
  Object* obj = Child(pad_->charaChangeUIEffect, "obj");
  for (int i = 0; i < 2; ++i) Child(obj, "chara" + std::to_string(i), false);
  return pad_;
}

void BuildPuzzleScene() {
  std::set<std::string> music;
  for (int id = 0; id < puzzleData::kStageCount; ++id) {
    music.insert(puzzleData::GetPuzzleInfo(id, puzzleData::getBGM));
  }
  BuildSceneManagerObject({music.begin(), music.end()}, {"puzzleClear", "waterUp"});
  Object* sun = Object::Create("directionalLight");
  sun->SetEulerAngles({50, -30, 0});
  sun->AddComponent<eng::Light>();
  Object::Create("RankingManager")->AddComponent<RankingManager>();
  puzzleCamera* camera = BuildCamera();

  Object* managerObject = Object::Create("puzzleManager");
  auto* manager = managerObject->AddComponent<puzzleManager>();
  auto* charaManager = Object::Create("puzzleCharaManager")->AddComponent<puzzleCharaManager>();
  Object* blocks = Object::Create("blockManager");
  auto* registry = blocks->AddComponent<blockManager>();
  blocks->AddComponent<MeshCombiner>();
  blocks->AddComponent<eng::MeshFilter>();
  auto* clear = Object::Create("clearManager")->AddComponent<clearManager>();
  Object::Create("stageCreateManager")->AddComponent<stageCreateManager>();
  // The world events come as one template: the owner and its seven inactive events.
  Object* eventObject = eng::Resources::Instantiate("event/puzzleEventManager");
  auto* events = eventObject ? eventObject->GetComponent<puzzleEventManager>() : nullptr;
  puzzleBackGround* background = BuildBackGround();

  Object* canvas = Object::Create("Canvas");
  Child(canvas, "menuSET");
  moveButton* pad = BuildMovePad(canvas, camera);
  auto* buttons = Child(canvas, "actionButtonManager")->AddComponent<actionButtonManager>();
  stepCountManager* counter = BuildStepCount(canvas);
  replayGage* gage = BuildReplayGage(canvas);
  eventTurn* turn = BuildEventTurn(canvas);
  stageClearMenu* clearMenu = BuildClearMenu(canvas);
  tutorialPopUp* tutorials = BuildTutorials(canvas);

  manager->cameraManager = camera;
  manager->puzzleCharaManager = charaManager;
  manager->blockManager = registry;
  manager->actionButtonManager = buttons;
  manager->stepCountManager = counter;
  manager->puzzleIDText = Text(canvas, "puzzleIDText");
  manager->eventTurn = turn;
  manager->puzzleEventManager = events;
  manager->puzzleBackGround = background;
  manager->tutorialPopUp = tutorials;
  manager->debugMenuObject = Child(canvas, "debugMenu", false);
  manager->debugJumpToStageIDText = Text(manager->debugMenuObject, "jumpStageID");
  manager->puzzleMissObject = Child(canvas, "puzzleMiss", false);
  manager->stageClearMenu = clearMenu;
  manager->clearManager = clear;
  manager->stageClearObject = Child(canvas, "stageClear", false);
  clear->puzzleManager = manager;
  clear->clearObject.push_back(Child(canvas, "clearObject", false));
  charaManager->replayGage = gage;
  charaManager->moveButton = pad;
  if (events) {
    events->puzzleManager = manager;
    events->puzzleCharaManager = charaManager;
  }
}

struct Registrar {
  Registrar() {
    eng::Engine::RegisterScene(sceneManager::SCENE_NAME_CODE_puzzleScene, BuildPuzzleScene);
  }
} reg;

}  // namespace
