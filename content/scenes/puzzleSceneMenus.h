// The puzzle screen's menus and backdrop: clear menu, tutorials, background.
#pragma once

namespace eng {
class Object;
}
class puzzleBackGround;
class stageClearMenu;
class tutorialPopUp;

stageClearMenu* BuildClearMenu(eng::Object* canvas);
tutorialPopUp* BuildTutorials(eng::Object* canvas);
puzzleBackGround* BuildBackGround();
