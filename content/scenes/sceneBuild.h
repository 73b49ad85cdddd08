// Small helpers shared by the scene builders: named children and the
// widgets the game components look up by name.
#pragma once

#include <initializer_list>
#include <string>

#include "anim/stateAnimator.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace sceneBuild {

inline eng::Object* Child(eng::Object* parent, const std::string& name, bool active = true) {
  eng::Object* o = eng::Object::Create(name, parent);
  o->SetActive(active);
  return o;
}

inline eng::Animator* Animator(eng::Object* o, std::initializer_list<std::string> states) {
  return stateAnimator::Add(o, states);
}

inline eng::Text* Text(eng::Object* parent, const std::string& name) {
  return Child(parent, name)->AddComponent<eng::Text>();
}

}  // namespace sceneBuild
