// The puzzle background: the "default" set of clouds and one set per world
// ("world0" ... "world7") around the background camera, each with its own sky
// things and weather (stardust, leaves, rain, dust, fireflies, bubbles,
// embers, nebulae).
#pragma once

class puzzleBackGround;

namespace puzzleSceneBackGround {

puzzleBackGround* Build();

}  // namespace puzzleSceneBackGround
