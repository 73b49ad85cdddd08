// Blocks of a built stage by class, and by cell, for the stage tests.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace blockLookup {

// Every block of class T under "blockManager", in registry order.
template <class T>
std::vector<T*> Blocks() {
  std::vector<T*> out;
  if (eng::Object* registry = eng::Scene::Find("blockManager")) {
    for (eng::Object* child : registry->children()) {
      if (T* t = child->GetComponent<T>()) out.push_back(t);
    }
  }
  return out;
}

// The block of class T whose cell is `cell`, or null.
template <class T>
T* BlockAt(eng::Vec3 cell) {
  for (T* t : Blocks<T>()) {
    if (glm::distance(t->object()->position(), cell) < 0.01f) return t;
  }
  return nullptr;
}

}  // namespace blockLookup
