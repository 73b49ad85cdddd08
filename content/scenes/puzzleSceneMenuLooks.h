// The motions and icons of the puzzle screen's counters and menus: one shared
// animator controller per kind of widget, and the menu icons registered with
// eng::Sprites under "ui/puzzle/menu/...".
#pragma once

#include <memory>

namespace eng {
class AnimatorController;
}

namespace puzzleSceneMenuLooks {

// "hidden" (default), "open", "close": a full-screen window whose child
// "shade" dims the screen and whose child "window" pops in.
std::shared_ptr<const eng::AnimatorController> Window();
// "folded" (default), "menuButton_open", "menuButton_close": a fan menu item
// (drives the "rate" value of its menuButton).
std::shared_ptr<const eng::AnimatorController> MenuItem();
// "hidden" (default), "open", "close": a clear-screen button or the replay gauge.
std::shared_ptr<const eng::AnimatorController> PopIn();
// "appear" (default): pops in whenever the object is switched on.
std::shared_ptr<const eng::AnimatorController> Appear();
// "stepCountTextObject_open": a digit that hops when the count changes.
std::shared_ptr<const eng::AnimatorController> Digit();
// "stay", "alert" (a pulse), "miss" (red): the target display.
std::shared_ptr<const eng::AnimatorController> TargetStep();
// "idle" (default), "next" (drives "value" 0 to 1 and pulses), "reset": the event gauge.
std::shared_ptr<const eng::AnimatorController> EventTurn();
// "slide": the clear banner slides in and stays.
std::shared_ptr<const eng::AnimatorController> Banner();
// "pulse": a slow loop that draws the eye (hints).
std::shared_ptr<const eng::AnimatorController> Pulse();

// Registers the icons once: "ui/puzzle/menu/menu", ".../book", ".../next", ".../replay".
void RegisterIcons();

}  // namespace puzzleSceneMenuLooks
