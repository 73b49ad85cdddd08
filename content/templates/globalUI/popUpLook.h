// The look every modal window of the game shares: a shade over the screen, a
// paper window in the middle, and an animator whose "open" and "close" fade
// the shade and spring the window; hidden (scale 0) until opened.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace eng {
class Animator;
class Object;
class Text;
}  // namespace eng

namespace popUpLook {

struct PopUp {
  eng::Object* root = nullptr;    // full screen, carries the animator
  eng::Object* window = nullptr;  // the panel, `size` at the centre
  eng::Animator* animator = nullptr;
  eng::Text* title = nullptr;  // "window/titleText" on a coloured band
};

PopUp Build(const std::string& name, eng::Object* parent, eng::Vec2 size, const std::string& title,
            const eng::Color& band);

}  // namespace popUpLook
