// The parts of the stage select that the title's flow owns: the footer that
// switches the four menus, the story menu and the option menu with its pop-ups.
#pragma once

#include <functional>
#include <string>

namespace eng {
class Object;
}
class globalFooterMenu;

// `pushFooterMenuButton`: the stage select's PushFooterMenuButton(menuName).
globalFooterMenu* BuildGlobalFooterMenu(
    eng::Object* canvas, std::function<void(const std::string&)> pushFooterMenuButton);
// The menu roots "stageSelectMenu_story" and "stageSelectMenu_option", each with a
// legacy animation "stageSelectMenuItem_open"; the option pop-ups go on the
// canvas above `parent`, so they cover the whole screen.
eng::Object* BuildStageSelectMenu_story(eng::Object* parent);
eng::Object* BuildStageSelectMenu_option(eng::Object* parent);
