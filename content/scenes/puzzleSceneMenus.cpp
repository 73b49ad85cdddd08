#include "puzzleSceneMenus.h"

#include <string>

#include "sceneBuild.h"
#include "stage/puzzleData.h"
#include "ui/puzzle/puzzleBackGround.h"
#include "ui/puzzle/stageClearMenu.h"
#include "ui/puzzle/tutorialPopUp.h"

using eng::Object;
using sceneBuild::Animator;
using sceneBuild::Child;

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
