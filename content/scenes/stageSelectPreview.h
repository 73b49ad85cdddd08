// The stage select's screen widgets over the map: the top bar, the planet
// name with the world arrows and dots, the preview window, the challenge
// menu, the fly-in veil and the debug buttons.
#pragma once

namespace eng {
class Object;
}

class stageSelectManager;

// Builds them under `canvas` and sets the controller's fields; `puzzleMenu`
// is the root of the puzzle menu they belong to.
void BuildStageSelectPreview(eng::Object* canvas, eng::Object* puzzleMenu,
                             stageSelectManager* manager);
void BuildStageSelectTopBar(eng::Object* canvas, stageSelectManager* manager);
void BuildStageSelectDebugMenu(eng::Object* canvas, stageSelectManager* manager);
eng::Object* BuildStageSelectChallengeMenu(eng::Object* canvas, stageSelectManager* manager);
