// The puzzle screen's menus and backdrop: fan menu, debug menu, tutorial list
// and pages, first-stage hints, clear screen (banner and buttons), background.
#pragma once

namespace eng {
class Object;
}
class puzzleBackGround;
class puzzleManager;
class stageClearMenu;
class tutorialPopUp;

stageClearMenu* BuildClearMenu(eng::Object* canvas);
tutorialPopUp* BuildTutorials(eng::Object* canvas);
puzzleBackGround* BuildBackGround();
// Fills the objects the scene made for the controller ("menuSET", "debugMenu",
// "stageClear", "clearObject") and adds the hints; called once the scene is wired.
void BuildPuzzleMenus(eng::Object* canvas, puzzleManager* manager);
