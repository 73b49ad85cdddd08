// The puzzle screen's controls on the "Canvas": the drag panel that turns the
// camera, the move pad with its gears and the character-change button, and
// the parent of the context buttons. Every device presses these widgets.
#pragma once

namespace eng {
class Object;
}
class actionButtonManager;
class moveButton;
class puzzleCamera;
class puzzleCharaManager;

namespace puzzleSceneControls {

// Full-screen, behind everything else on the canvas: build it first.
void BuildCameraRotatePanel(eng::Object* canvas, puzzleCamera* camera);
// "moveButtonOrigine/moveButton" with "buttonSET", the four arrows, "lock"
// (the upright change button with the flourish) and "unlock"; the gears in
// "moveButtonOrigine/gearSET".
moveButton* BuildMovePad(eng::Object* canvas, puzzleCamera* camera,
                         puzzleCharaManager* charaManager);
actionButtonManager* BuildActionButtonManager(eng::Object* canvas);

}  // namespace puzzleSceneControls
