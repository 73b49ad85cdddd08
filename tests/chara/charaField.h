// A small puzzle field built in code for the character tests: the controller
// (not started, condition canAction), the block registry, the character
// manager with its characters, unit blocks and a probe of the turn hooks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "blocks/gimmick/blockBase.h"
#include "engine/core/math.h"

class puzzleManager;
class puzzleCharaManager;
class puzzleCharaBase;
class blockManager;
namespace eng {
class Animator;
}

// Records the frames of the pushed turn hooks.
class turnProbe : public blockBase {
 public:
  turnProbe() {
    isCheckTurnStart = true;
    isCheckTurnEnd = true;
  }
  std::vector<long long> turnStartFrames, turnEndFrames;
  void Base_TurnStart() override;
  void Base_TurnEnd() override;
};

class charaField {
 public:
  // Fresh engine, seeded random source, record counting on.
  explicit charaField(int charaCount = 1);
  ~charaField();

  // A solid unit block at `cell`.
  blockBase* Block(eng::Vec3 cell, const std::string& name = "stage");
  // Solid blocks at y = 0 from (x0, z0) to (x1, z1), both included.
  void Floor(int x0, int z0, int x1, int z1);
  // Puts character `id` at `cell` and gives it a start block there for resets.
  void Place(int id, eng::Vec3 cell);
  // Collects the blocks into the registry and runs the first frame.
  void Begin();

  puzzleCharaBase* Chara(int id) const;
  eng::Animator* Animator(int id) const;
  eng::Vec3 Pos(int id) const;
  void Frames(int n);
  // Frames until `done` holds (checked after each frame); -1 after `max` frames.
  int FramesUntil(const std::function<bool()>& done, int max = 600);
  // Frames until nothing runs and `extra` more quiet frames have passed.
  int Settle(int extra = 12);

  puzzleManager* pm = nullptr;
  puzzleCharaManager* cm = nullptr;
  blockManager* bm = nullptr;
  turnProbe* probe = nullptr;
};
