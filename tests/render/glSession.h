// One GL context for the render tests: a private Xvfb display (started here,
// so tests never draw on a real screen) with Mesa's software renderer, a
// hidden window and the GL renderer.
#pragma once

#include <string>

namespace kolu_test {

class GlSession {
 public:
  // Starts everything once; false with the reason when it cannot (the tests
  // then skip with that reason).
  static bool Ensure(std::string* reason);
  static constexpr int kWidth = 256, kHeight = 256;
};

}  // namespace kolu_test
