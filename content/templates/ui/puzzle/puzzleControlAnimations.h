// The animator controllers of the puzzle screen's controls, one shared
// controller per kind of motion.
#pragma once

#include <memory>

namespace eng {
class AnimatorController;
}

namespace puzzleControlAnimations {

// "close" (hidden, the default) and "Open" (pops in and stays): counters.
std::shared_ptr<const eng::AnimatorController> Counter();
// "close" (hidden, the default) and "Open" (pops in, shakes, fades out in
// about a second): the high-drop warning.
std::shared_ptr<const eng::AnimatorController> Warning();
// "bob": a slow up-and-down loop (the operated-character marker).
std::shared_ptr<const eng::AnimatorController> Bob();
// "open" (pops in, the default) and "close" (shrinks away): context buttons.
std::shared_ptr<const eng::AnimatorController> ContextButton();
// "pushUp" (the default) and "pushDown": the pad sinks a little while pressed.
std::shared_ptr<const eng::AnimatorController> PadPress();
// "play" (the default, restarted when the object is switched on): a ring
// bursts and the portrait pops (character change).
std::shared_ptr<const eng::AnimatorController> Flourish();

}  // namespace puzzleControlAnimations
