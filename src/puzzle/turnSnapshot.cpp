/*
 * Captures and restores a turn through one set of calls, so both directions visit the same values
 * in the same order. Each Rule or Look call takes a reference: capture appends it to the snapshot
 * as 32-bit words, restore reads the next words and writes them back. Rule values also enter the
 * hash that identifies a state, Look values do not. The first error sticks and stops further
 * reading and writing of words, and Finish ends the pass. Adding, removing or reordering a call
 * changes the layout that existing snapshots must match.
 */
#include "puzzle/turnSnapshot.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace {

// Depends on order: mixing 1 then 2 ends elsewhere than 2 then 1.
uint64_t MixWord(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  h *= 0xff51afd7ed558ccdULL;
  return h ^ (h >> 33);
}

// Mixing the count first marks where a list ends, so a word moved from rule to looks changes the
// checksum.
uint64_t MixWords(uint64_t h, const std::vector<uint32_t>& words) {
  h = MixWord(h, words.size());
  for (uint32_t w : words) h = MixWord(h, w);
  return h;
}

uint64_t MixText(uint64_t h, const std::string& s) {
  h = MixWord(h, s.size());
  for (unsigned char c : s) h = MixWord(h, c);
  return h;
}

// Copies the bits unchanged, so every float comes back exactly. memcpy is the defined way to do
// this, unlike a pointer cast.
uint32_t Bits(float f) {
  uint32_t w;
  std::memcpy(&w, &f, sizeof w);
  return w;
}

float FromBits(uint32_t w) {
  float f;
  std::memcpy(&f, &w, sizeof f);
  return f;
}

}  // namespace

// Covers the exact words, looks and counters included, whereas ruleHash leaves out looks and
// rounds floats. It mixes in ruleHash too, so it must be computed after Finish has stored that.
uint64_t turnSnapshot::ComputeChecksum() const {
  uint64_t h = MixText(0x51ed270b27cd5a1bULL, stage);
  h = MixWord(h, layout);
  h = MixWords(h, rule);
  h = MixWords(h, looks);
  h = MixText(h, playCode);
  h = MixWord(h, static_cast<uint32_t>(step));
  h = MixWord(h, static_cast<uint32_t>(missCount));
  return MixWord(h, ruleHash);
}

// Capturing empties both word lists so that a snapshot can be reused; stage and layout are not
// touched here.
turnStateIo::turnStateIo(Mode mode, turnSnapshot& s, const std::vector<eng::Object*>& known)
    : loading_(mode == Mode::restore), evenIfBusy_(mode == Mode::captureEvenIfBusy), known_(known) {
  if (loading_) {
    in_ = &s;
    return;
  }
  out_ = &s;
  s.rule.clear();
  s.looks.clear();
}

turnStateIo::turnStateIo(const turnSnapshot& s, const std::vector<eng::Object*>& known)
    : loading_(true), in_(&s), known_(known) {}

// Matters only to a strict capture: restoring and captureEvenIfBusy ignore it.
void turnStateIo::Busy(const std::string& what) {
  if (!loading_ && !evenIfBusy_ && error_.empty()) error_ = "not between turns: " + what;
}

// Keeps the first message, since later errors are often only its consequences.
void turnStateIo::Fail(const std::string& what) {
  if (error_.empty()) error_ = what;
}

bool turnStateIo::Finish() {
  if (failed()) return false;
  if (loading_) {
    // Words left over mean that the snapshot was taken from a field with more state, even though
    // every read succeeded.
    if (ruleAt_ != in_->rule.size() || looksAt_ != in_->looks.size()) {
      Fail("the snapshot holds more state than this stage's field");
      return false;
    }
    return true;
  }
  out_->ruleHash = hash_;
  return true;
}

void turnStateIo::Put(std::vector<uint32_t>& to, uint32_t w) {
  to.push_back(w);
}

bool turnStateIo::Get(const std::vector<uint32_t>& from, size_t& at, uint32_t& w) {
  if (at >= from.size()) {
    Fail("the snapshot ends before this stage's field does");
    return false;
  }
  w = from[at++];
  return true;
}

// After a failure, or at the end of the list, w keeps the value the caller put in.
void turnStateIo::Word(bool rule, uint32_t& w) {
  if (failed()) return;
  if (loading_) {
    if (rule) {
      Get(in_->rule, ruleAt_, w);
    } else {
      Get(in_->looks, looksAt_, w);
    }
    return;
  }
  Put(rule ? out_->rule : out_->looks, w);
}

// Restoring computes no hash; ruleHash is written by capture alone.
void turnStateIo::Mix(uint64_t v) {
  if (!loading_) hash_ = MixWord(hash_, v);
}

void turnStateIo::Rule(bool& v) {
  uint32_t w = v ? 1 : 0;
  Word(true, w);
  if (loading_) {
    // Stricter than Look, which takes any nonzero word as on: a wrong rule flag would change play.
    if (w > 1) Fail("a flag of the snapshot is neither on nor off");
    v = w == 1;
  }
  Mix(w);
}

void turnStateIo::Rule(int& v) {
  uint32_t w = static_cast<uint32_t>(v);
  Word(true, w);
  v = static_cast<int>(w);
  Mix(w);
}

void turnStateIo::Rule(uint64_t& v) {
  uint32_t low = static_cast<uint32_t>(v), high = static_cast<uint32_t>(v >> 32);
  Word(true, low);
  Word(true, high);
  v = (static_cast<uint64_t>(high) << 32) | low;
  Mix(v);
}

// The stored word keeps the exact bits and only the hash is rounded: 1.2001 and 1.2004 both mix in
// 1200, yet each is restored as it was.
void turnStateIo::Rule(float& v) {
  uint32_t w = Bits(v);
  Word(true, w);
  v = FromBits(w);
  // Float noise below a thousandth of a cell does not make another state.
  Mix(static_cast<uint64_t>(std::llround(static_cast<double>(v) * 1000.0)));
}

void turnStateIo::Rule(eng::Vec3& v) {
  for (int i = 0; i < 3; ++i) Rule(v[i]);
}

void turnStateIo::Rule(eng::Quat& v) {
  Rule(v.w);
  Rule(v.x);
  Rule(v.y);
  Rule(v.z);
}

// Stored as the length and then one word per character: "ab" becomes 2, 97, 98.
void turnStateIo::Rule(std::string& v) {
  int n = static_cast<int>(v.size());
  Rule(n);
  if (loading_) {
    // Checked before the resize, so a damaged length cannot ask for a huge allocation. The min
    // keeps the unsigned subtraction from wrapping below zero.
    if (n < 0 || static_cast<size_t>(n) > in_->rule.size() - std::min(ruleAt_, in_->rule.size())) {
      Fail("a text of the snapshot is longer than the snapshot");
      return;
    }
    v.resize(static_cast<size_t>(n));
  }
  for (char& c : v) {
    // Going through unsigned char keeps bytes above 127 positive, as 128 to 255.
    int i = static_cast<unsigned char>(c);
    Rule(i);
    c = static_cast<char>(i);
  }
}

// Pointers do not outlast a turn's objects, so a reference is stored as its index in known_, with
// -1 for null. Restore therefore needs known_ in the same order as at capture.
void turnStateIo::RuleRef(eng::Object*& o) {
  int i = -1;
  if (!loading_ && o) {
    // A handful of references per turn, most of them to the characters in front.
    const auto it = std::find(known_.begin(), known_.end(), o);
    if (it != known_.end()) {
      i = static_cast<int>(it - known_.begin());
    } else {
      // When busy states are allowed, such a reference is recorded as -1 and comes back as null.
      Busy("a reference to \"" + o->name() + "\", which is not a character or a block");
    }
  }
  Rule(i);
  if (loading_) {
    if (i < -1 || i >= static_cast<int>(known_.size())) {
      Fail("a reference of the snapshot points past the field's objects");
      return;
    }
    o = i < 0 ? nullptr : known_[static_cast<size_t>(i)];
  }
}

void turnStateIo::Look(bool& v) {
  uint32_t w = v ? 1 : 0;
  Word(false, w);
  v = w != 0;
}

void turnStateIo::Look(int& v) {
  uint32_t w = static_cast<uint32_t>(v);
  Word(false, w);
  v = static_cast<int>(w);
}

void turnStateIo::Look(float& v) {
  uint32_t w = Bits(v);
  Word(false, w);
  v = FromBits(w);
}

void turnStateIo::Look(eng::Vec3& v) {
  for (int i = 0; i < 3; ++i) Look(v[i]);
}

void turnStateIo::Look(eng::Quat& v) {
  Look(v.w);
  Look(v.x);
  Look(v.y);
  Look(v.z);
}

// Same layout and length check as the Rule text, but against the looks list and without the hash.
void turnStateIo::Look(std::string& v) {
  int n = static_cast<int>(v.size());
  Look(n);
  if (loading_) {
    if (n < 0 ||
        static_cast<size_t>(n) > in_->looks.size() - std::min(looksAt_, in_->looks.size())) {
      Fail("a text of the snapshot is longer than the snapshot");
      return;
    }
    v.resize(static_cast<size_t>(n));
  }
  for (char& c : v) {
    int i = static_cast<unsigned char>(c);
    Look(i);
    c = static_cast<char>(i);
  }
}

// A missing component is recorded as off, so the word count stays the same. SetEnabled is called
// only on a real change.
void turnStateIo::RuleEnabled(eng::Component* c) {
  bool on = c && c->enabled();
  Rule(on);
  if (loading_ && !failed() && c && c->enabled() != on) c->SetEnabled(on);
}

// Only the state's name is kept, not the time within it: restore plays the state from 1 rather
// than from its start.
void turnStateIo::LookAnimator(eng::Animator* a) {
  std::string state = a ? a->currentState() : std::string();
  Look(state);
  if (loading_ && !failed() && a && !state.empty()) a->Play(state, 0, 1);
}

// A missing object still writes a neutral pose, so each pose takes 11 words: 3 for position, 4 for
// rotation, 3 for scale and 1 for active.
void turnStateIo::Pose(bool rule, eng::Object* o) {
  eng::Vec3 p = o ? o->localPosition() : eng::Vec3(0);
  eng::Quat q = o ? o->localRotation() : eng::Quat(1, 0, 0, 0);
  eng::Vec3 s = o ? o->localScale() : eng::Vec3(1);
  bool active = o && o->activeSelf();
  if (rule) {
    Rule(p);
    Rule(q);
    Rule(s);
    Rule(active);
  } else {
    Look(p);
    Look(q);
    Look(s);
    Look(active);
  }
  // All values are read before any is applied, so a snapshot that ends inside a pose leaves the
  // object unmoved.
  if (!loading_ || failed() || !o) return;
  o->SetLocalPosition(p);
  o->SetLocalRotation(q);
  o->SetLocalScale(s);
  // Switching off ends an object's routines: only when it changes.
  if (o->activeSelf() != active) o->SetActive(active);
}

void turnStateIo::RulePose(eng::Object* o) {
  Pose(true, o);
}

void turnStateIo::LookPose(eng::Object* o) {
  Pose(false, o);
}

// These go into fields of their own, outside the words and the hash, so the same field reached by
// different moves can share a rule hash.
void turnStateIo::Counters(int& step, int& missCount, std::string& playCode) {
  if (loading_) {
    step = in_->step;
    missCount = in_->missCount;
    playCode = in_->playCode;
    return;
  }
  out_->step = step;
  out_->missCount = missCount;
  out_->playCode = playCode;
}
