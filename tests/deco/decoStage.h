// A fixture stage opened in the real puzzle scene (headless), with look-ups
// of the decoration blocks by class and cell.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../support/blockLookup.h"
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
    return blockLookup::Blocks<T>();
  }
  template <class T>
  T* BlockAt(eng::Vec3 cell) const {
    return blockLookup::BlockAt<T>(cell);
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
