// Pieces shared by the title and the stage select's menus: texts in the
// three languages, looping decoration clips, and the on/off switch pair.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

namespace flowWidgets {

// Adds a globalLanguageText: the widget shows `ja`, `en` or `zh` by the language.
eng::Text* Say(eng::Text* text, const std::string& ja, const std::string& en,
               const std::string& zh);
// A gentle endless pulse of the object's scale (start buttons, new marks).
void Pulse(eng::Object* o, float amount, float seconds);
// An endless turn about the axis, `degrees` per loop of `seconds`.
void Spin(eng::Object* o, const eng::Vec3& degrees, float seconds);
// A framed choice of an option pop-up: "object/frame/switchON" (check, lit)
// and "object/frame/switchOFF" (plain) over a labelled button.
eng::Object* SwitchButton(const std::string& name, eng::Object* parent, eng::Vec2 position,
                          eng::Vec2 size, const std::string& ja, const std::string& en,
                          const std::string& zh);

}  // namespace flowWidgets
