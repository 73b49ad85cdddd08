// Pieces shared by the title and the stage select's menus: looping
// decoration clips and the framed choice of the option pop-ups.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

namespace flowWidgets {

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
