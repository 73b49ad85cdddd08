// A fixture stage opened in the real puzzle scene through the headless player
// (layout, blocks, characters, controller), with the look-ups the gimmick
// tests need: characters, blocks by class and cell, record counters.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/blockLookup.h"
#include "blocks/gimmick/blockBase.h"
#include "core/coreManager.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "puzzle/puzzleHeadlessPlayer.h"

class puzzleCharaBase;
namespace eng {
class Animator;
}

class b_gimmickStage : public ::testing::Test {
 protected:
  // Opens tests/fixtures/<name>.stage and steps until input is accepted.
  void Open(const std::string& name);
  // Plays a play code as a player would; every action must be accepted.
  void Play(const std::string& code);
  // One move press now (no waiting); true when the move was taken.
  bool Press(const std::string& direction);
  void Frames(int n) { player.RunFrames(n); }
  // Frames until `done` holds, -1 when it does not within `max`.
  int FramesUntil(const std::function<bool()>& done, int max = 600);

  puzzleCharaBase* Chara(int id) const;
  eng::Vec3 Pos(int id) const;
  eng::Animator* CharaAnimator(int id) const;
  puzzleManager* pm() const { return player.manager(); }
  static int Record(coreManager::RecordCountType type) { return coreManager::recordCounts[type]; }

  template <class T>
  std::vector<T*> Blocks() const {
    return blockLookup::Blocks<T>();
  }
  template <class T>
  T* BlockAt(eng::Vec3 cell) const {
    return blockLookup::BlockAt<T>(cell);
  }

  puzzleHeadlessPlayer player;
};

// Positions within a thousandth of a cell.
#define EXPECT_CELL(actual, ...)                                                                  \
  do {                                                                                            \
    const eng::Vec3 want_ = eng::Vec3(__VA_ARGS__);                                               \
    const eng::Vec3 got_ = (actual);                                                              \
    EXPECT_LT(glm::distance(got_, want_), 1e-3f)                                                  \
        << "at (" << got_.x << ", " << got_.y << ", " << got_.z << "), want (" << want_.x << ", " \
        << want_.y << ", " << want_.z << ")";                                                     \
  } while (0)
