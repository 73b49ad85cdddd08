// The world hash of a puzzle attempt (controller, circuits, characters and
// blocks), and a log of it after every turn end, for comparing runs of one
// input: headless and windowed (kolu --turn-hashes FILE), in the browser (its
// test hook) and re-simulated (kolu-stage play --hash).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class puzzleManager;

class turnHashLog {
 public:
  static uint64_t WorldHash(const puzzleManager& manager);
  // 16 lower-case hexadecimal digits.
  static std::string Text(uint64_t hash);
  // From now on, each turn end of the open puzzle adds "turn N HASH" (N
  // counted from 1 in each puzzle scene), hashed at the end of the frame it
  // happened in; `sink`, when given, is told each line too.
  static void Start(std::function<void(const std::string& line)> sink = {});
  static const std::vector<std::string>& lines();
};
