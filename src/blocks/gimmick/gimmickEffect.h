// Effects and sounds of the gimmick templates are objects that play when they
// are switched on; restarting one switches it off and on and plays every
// particle system and sound under it again.
#pragma once

namespace eng {
class Object;
}

class gimmickEffect {
 public:
  // Off and on again, then every particle system and audio source in the
  // subtree plays; null is ignored.
  static void Restart(eng::Object* effect);
};
