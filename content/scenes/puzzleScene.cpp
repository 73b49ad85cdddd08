// "puzzleScene": the well-known objects of one puzzle attempt and the wiring
// between them. Widgets are headless stand-ins until drawing comes.
#include <set>
#include <string>

#include "core/audioSourceSeam.h"
#include "core/sceneManager.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/resources/resources.h"
#include "events/puzzleEventManager.h"
#include "online/RankingManager.h"
#include "puzzle/animatorSeam.h"
#include "puzzle/clearManager.h"
#include "puzzle/eventTurn.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"
#include "puzzle/replayGage.h"
#include "puzzle/stepCountManager.h"
#include "puzzle/textSeam.h"
#include "stage/MeshCombiner.h"
#include "stage/blockManager.h"
#include "stage/puzzleData.h"
#include "stage/stageCreateManager.h"
#include "ui/puzzle/actionButtonManager.h"
#include "ui/puzzle/imageSeam.h"
#include "ui/puzzle/moveButton.h"
#include "ui/puzzle/puzzleBackGround.h"
#include "ui/puzzle/puzzleCamera.h"
#include "ui/puzzle/stageClearMenu.h"
#include "ui/puzzle/tutorialPopUp.h"

namespace {

using eng::Object;

Object* Child(Object* parent, const std::string& name, bool active = true) {
  Object* o = Object::Create(name, parent);
  o->SetActive(active);
  return o;
}

animatorSeam* Animator(Object* o, std::initializer_list<std::string> states) {
  auto* a = o->AddComponent<animatorSeam>();
  a->states = states;
  return a;
}

textSeam* Text(Object* parent, const std::string& name) {
  return Child(parent, name)->AddComponent<textSeam>();
}

void BuildSceneManager() {
  Object* o = Object::Create("sceneManager");
  o->AddComponent<sceneManager>();
  Object* sound = Child(o, "sound");
  Object* bgm = Child(sound, "BGM");
  std::set<std::string> music;
  for (int id = 0; id < puzzleData::kStageCount; ++id) {
    music.insert(puzzleData::GetPuzzleInfo(id, puzzleData::getBGM));
  }
  for (const std::string& name : music) Child(bgm, name)->AddComponent<audioSourceSeam>();
  Object* se = Child(sound, "SE");
  for (const char* name : {"puzzleClear", "waterUp"}) {
    Child(se, name)->AddComponent<audioSourceSeam>();
  }
  Object* covers = Child(o, "coverSET");
  for (const char* name : {"gear", "fadeAdditive", "fadeBlack", "stageID"}) {
    Animator(Child(covers, name), {"close"});
  }
  Object* gearObject =
      Child(Child(Child(covers->FindChild("stageID"), "object"), "backGear"), "gearObject");
  Text(gearObject, "Text");
}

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

stepCountManager* BuildStepCount(Object* canvas) {
  Object* o = Child(canvas, "stepCount");
  auto* counter = o->AddComponent<stepCountManager>();
  Object* numSet = Child(o, "numSet");
  for (int i = 0; i < stepCountManager::kDigits; ++i) {
    Object* digit = Child(numSet, "textObject_" + std::to_string(i));
    Animator(digit, {"stepCountTextObject_open"});
    Text(digit, "Text");
  }
  Object* target = Child(o, "targetStep");
  counter->targetStepAniCon = Animator(target, {"stay", "alert", "miss"});
  counter->targetStepText = Text(target, "Text");
  counter->perfectEffectObjects.push_back(Child(o, "perfectEffect", false));
  return counter;
}

replayGage* BuildReplayGage(Object* canvas) {
  Object* o = Child(canvas, "replayGage");
  auto* gage = o->AddComponent<replayGage>();
  gage->gageAniCon = Animator(o, {"open", "close"});
  gage->gage = Child(o, "gage")->AddComponent<imageSeam>();
  for (int i = 0; i < 3; ++i) {
    Object* button = Child(o, "speedButton_" + std::to_string(i));
    Child(Child(button, "object"), "isActive", false);
    gage->replaySpeedChangeButtons.push_back(button);
  }
  return gage;
}

eventTurn* BuildEventTurn(Object* canvas) {
  // Shown only by a stage with a world event.
  Object* o = Child(canvas, "eventTurn", false);
  Animator(o, {"next", "reset"});
  auto* turn = o->AddComponent<eventTurn>();
  turn->gageImage = Child(o, "gage")->AddComponent<imageSeam>();
  turn->rotateVecObject = Child(o, "rotateVec");
  turn->turnText = Text(o, "turnText");
  return turn;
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

stageClearMenu* BuildClearMenu(Object* canvas) {
  Object* o = Child(canvas, "stageClearMenu");
  auto* menu = o->AddComponent<stageClearMenu>();
  menu->button_replay = Animator(Child(o, "button_replay"), {"open", "close"});
  menu->button_nextStage = Animator(Child(o, "button_nextStage"), {"open", "close"});
  menu->button_back = Animator(Child(o, "button_back"), {"open", "close"});
  return menu;
}

tutorialPopUp* BuildTutorials(Object* canvas) {
  Object* list = Child(canvas, "tutorialPopUp");
  auto* popUp = list->AddComponent<tutorialPopUp>();
  popUp->tutorialPopUpAniCon = Animator(list, {"open", "close"});
  Object* item = Child(canvas, "tutorialItemPopUp");
  popUp->tutorialItemPopUpAniCon = Animator(item, {"open", "close"});
  Object* items = Child(Child(item, "window"), "tutorialItems");
  for (int id = 0; id <= 15; ++id) Child(items, "tutorial_" + std::to_string(id), false);
  for (int id = 100; id <= 106; ++id) Child(items, "tutorial_" + std::to_string(id), false);
  return popUp;
}

puzzleBackGround* BuildBackGround() {
  Object* o = Object::Create("puzzleBackGround");
  auto* bg = o->AddComponent<puzzleBackGround>();
  Child(o, "default", false);
  for (int world = 0; world < puzzleData::kWorldCount; ++world) {
    Object* set = Child(o, "world" + std::to_string(world), false);
    if (world == 2) Child(set, "rain");
  }
  return bg;
}

void BuildPuzzleScene() {
  BuildSceneManager();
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
