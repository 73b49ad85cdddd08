// A fixture stage opened in the real puzzle scene (headless), with look-ups
// of the decoration blocks by class and cell.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "puzzle/puzzleHeadlessPlayer.h"

class decoStage : public ::testing::Test {
 protected:
  // Opens tests/fixtures/<name>.stage with `seed` and steps until the blocks
  // have started and input is accepted.
  void Open(const std::string& name, uint64_t seed = 7);

  template <class T>
  std::vector<T*> Blocks() const {
    std::vector<T*> out;
    if (eng::Object* registry = eng::Scene::Find("blockManager")) {
      for (eng::Object* child : registry->children()) {
        if (T* t = child->GetComponent<T>()) out.push_back(t);
      }
    }
    return out;
  }
  template <class T>
  T* BlockAt(eng::Vec3 cell) const {
    for (T* t : Blocks<T>()) {
      if (glm::distance(t->object()->position(), cell) < 0.01f) return t;
    }
    return nullptr;
  }
  // Active descendants of `root` named `name`.
  static int CountActive(const eng::Object* root, const std::string& name);

  puzzleHeadlessPlayer player;
};

#define EXPECT_NEAR_VEC(actual, ...)                                                              \
  do {                                                                                            \
    const eng::Vec3 want_ = eng::Vec3(__VA_ARGS__);                                               \
    const eng::Vec3 got_ = (actual);                                                              \
    EXPECT_LT(glm::distance(got_, want_), 1e-3f)                                                  \
        << "at (" << got_.x << ", " << got_.y << ", " << got_.z << "), want (" << want_.x << ", " \
        << want_.y << ", " << want_.z << ")";                                                     \
  } while (0)
