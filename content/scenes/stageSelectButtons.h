// The stage select's button panel: one set of stage buttons per world under
// "stageSelectPanel/worldSET/world_" + world id.
#pragma once

namespace eng {
class Object;
}

class stageSelectPanel;

stageSelectPanel* BuildStageSelectPanel(eng::Object* parent);
