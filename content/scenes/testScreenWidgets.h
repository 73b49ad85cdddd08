// Plain widgets of the debug test screens: a canvas, labels, buttons, text
// fields and a chooser, all placed from the top centre of their parent.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace eng {
class Button;
class Dropdown;
class InputField;
class Object;
class Text;
}  // namespace eng

namespace testScreen {

// Camera (clear colour only) and a 540 x 960 canvas named "Canvas".
eng::Object* Canvas(const std::string& title);
eng::Text* Label(const std::string& name, eng::Object* parent, const std::string& text,
                 eng::Vec2 position, eng::Vec2 size, float fontSize = 24);
eng::Button* Button(const std::string& name, eng::Object* parent, const std::string& label,
                    eng::Vec2 position, eng::Vec2 size = {220, 64});
eng::InputField* Field(const std::string& name, eng::Object* parent, const std::string& placeholder,
                       eng::Vec2 position, eng::Vec2 size = {300, 56});
eng::Dropdown* Chooser(const std::string& name, eng::Object* parent, eng::Vec2 position,
                       eng::Vec2 size = {300, 56});
// A button back to the stage select, when that scene is part of the build.
void BackButton(eng::Object* canvas);

}  // namespace testScreen
