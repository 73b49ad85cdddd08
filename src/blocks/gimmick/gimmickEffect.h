// Effects and sounds of the gimmick templates are objects that play when they
// are switched on; restarting one switches it off and on and plays every
// effect stand-in under it again.
#pragma once

namespace eng {
class Object;
}

class gimmickEffect {
 public:
  // Off and on again, then every particle (effectSeam) and sound
  // (audioSourceSeam) in the subtree plays; null is ignored.
  static void Restart(eng::Object* effect);
};
