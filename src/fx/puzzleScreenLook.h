// The puzzle screen's painted look: the water-colour filter (soft wobble,
// pooled edges, two paper grains) then the light-tone filter on the main
// camera, lit from `sun`.
#pragma once

namespace eng {
class Object;
}

class puzzleScreenLook {
 public:
  // On every object tagged "MainCamera" of the current scene.
  static void Apply(eng::Object* sun);
};
