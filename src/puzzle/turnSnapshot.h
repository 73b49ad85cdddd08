// A turn snapshot: the complete state of a puzzle attempt at a turn boundary
// as one plain value (cheap to copy, comparable), and the walker the puzzle's
// objects write their state into and read it back from.
//
// The state comes in two parts: the rule state (what decides the rest of the
// attempt: characters, gimmicks, circuits, the event and its random stream,
// the open context buttons) and the looks (poses, timers of animations and
// warnings). The rule-state hash covers the rule state only, so two turns that
// play on alike hash alike whatever the play code, step count or animation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {
class Animator;
class Component;
class Object;
}  // namespace eng

struct turnSnapshot {
  std::string stage;    // puzzle code of the stage it was taken on
  uint64_t layout = 0;  // fingerprint of that stage's field
  std::vector<uint32_t> rule;
  std::vector<uint32_t> looks;
  std::string playCode;
  int step = 0;
  int missCount = 0;
  uint64_t ruleHash = 0;
  uint64_t checksum = 0;  // over everything above; a damaged snapshot fails it

  bool operator==(const turnSnapshot&) const = default;
  uint64_t RuleHash() const { return ruleHash; }
  uint64_t ComputeChecksum() const;
  bool Intact() const { return checksum == ComputeChecksum(); }
};

// Writes into a snapshot (capture) or reads from one (restore) in the same
// walk, so the two can never disagree on the order. Object references are
// written as indexes into the field's known objects (characters, blocks).
class turnStateIo {
 public:
  enum class Mode { capture, captureEvenIfBusy, restore };
  // Capture into `s`, or restore from it. Capturing even if busy takes what
  // it can (the backup before a restore).
  turnStateIo(Mode mode, turnSnapshot& s, const std::vector<eng::Object*>& known);
  // Restore from `s`, which is only read.
  turnStateIo(const turnSnapshot& s, const std::vector<eng::Object*>& known);

  bool loading() const { return loading_; }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // Capture only: a part of the field is between turns (a routine holds its state).
  void Busy(const std::string& what);
  // Restore only: the data does not fit the field.
  void Fail(const std::string& what);
  // Capture: true when every word was written; restore: true when every word was read.
  bool Finish();

  // Rule state: in the rule-state hash. Floats are hashed to a thousandth.
  void Rule(bool& v);
  void Rule(int& v);
  void Rule(uint64_t& v);
  void Rule(float& v);
  void Rule(eng::Vec3& v);
  void Rule(eng::Quat& v);
  void Rule(std::string& v);
  template <class E>
  void RuleEnum(E& v) {
    int i = static_cast<int>(v);
    Rule(i);
    v = static_cast<E>(i);
  }
  // A reference to a character or block object (or none).
  void RuleRef(eng::Object*& o);
  // Looks and timers: put back exactly, outside the hash.
  void Look(bool& v);
  void Look(int& v);
  void Look(float& v);
  void Look(eng::Vec3& v);
  void Look(eng::Quat& v);
  void Look(std::string& v);
  // An object's local pose and active flag, as rule state or as looks.
  void RulePose(eng::Object* o);
  void LookPose(eng::Object* o);
  // Whether a component (a collider) is enabled, as rule state.
  void RuleEnabled(eng::Component* c);
  // The animator's current state; reading shows the state's end, so no
  // animation is left running.
  void LookAnimator(eng::Animator* a);

  // Whether the field reads the characters' facing (else it is a look).
  bool facingIsRule() const { return facingIsRule_; }
  void SetFacingIsRule(bool on) { facingIsRule_ = on; }

  // The attempt's counters and play code: kept beside the state, outside the hash.
  void Counters(int& step, int& missCount, std::string& playCode);

 private:
  void Put(std::vector<uint32_t>& to, uint32_t w);
  bool Get(const std::vector<uint32_t>& from, size_t& at, uint32_t& w);
  void Word(bool rule, uint32_t& w);
  void Mix(uint64_t v);
  void Pose(bool rule, eng::Object* o);

  bool loading_;
  bool evenIfBusy_ = false;
  bool facingIsRule_ = true;
  turnSnapshot* out_ = nullptr;
  const turnSnapshot* in_ = nullptr;
  const std::vector<eng::Object*>& known_;
  size_t ruleAt_ = 0, looksAt_ = 0;
  uint64_t hash_ = 0x9e3779b97f4a7c15ULL;
  std::string error_;
};
