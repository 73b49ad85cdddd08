// The page around the game in the browser build (only compiled there): the
// canvas kept at its shown size times the device pixel ratio, in portrait and
// landscape; pointer events (mouse, touch, pen) turned into Input events, the
// mouse as pointer 0 and touches from 1; gamepads (the browser's standard
// mapping) as the same keys as on the desktop; and notices to the player in
// the page's notice bar (web/index.html), for what the game cannot say itself.
#pragma once

#include <string>

namespace eng {

class WebPage {
 public:
  // Installs the pointer listeners on the canvas; once.
  static void AttachInput();
  // Resizes the canvas's drawing buffer to its shown size in device pixels
  // (ratio capped at kMaxPixelRatio) and answers that size.
  static void FitCanvas(int& width, int& height);
  // Gamepad buttons that went down or up since the last call, as key events.
  static void PollGamepad();
  static void Notice(const std::string& text);

  // Phones report ratios of 3 and more; past 2 the fill cost grows with no
  // visible gain at the game's sizes.
  static constexpr double kMaxPixelRatio = 2.0;
};

}  // namespace eng
