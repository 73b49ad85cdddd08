// Small helpers shared by the scene builders: named children and the
// widgets the game components look up by name.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/object.h"
#include "puzzle/animatorSeam.h"
#include "puzzle/textSeam.h"

namespace sceneBuild {

inline eng::Object* Child(eng::Object* parent, const std::string& name, bool active = true) {
  eng::Object* o = eng::Object::Create(name, parent);
  o->SetActive(active);
  return o;
}

inline animatorSeam* Animator(eng::Object* o, std::initializer_list<std::string> states) {
  auto* a = o->AddComponent<animatorSeam>();
  a->states = states;
  return a;
}

inline textSeam* Text(eng::Object* parent, const std::string& name) {
  return Child(parent, name)->AddComponent<textSeam>();
}

}  // namespace sceneBuild
