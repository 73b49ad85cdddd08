// The "sceneManager" object every scene has: its component, one sound child
// per music and effect, and the covers that hide a scene change.
#pragma once

#include <string>
#include <vector>

namespace eng {
class Object;
}

eng::Object* BuildSceneManagerObject(const std::vector<std::string>& music,
                                     const std::vector<std::string>& effects);
