// Frame-stepped routines as C++20 coroutines.
//
//   Routine CT_Move() { co_await Wait(0.5f); co_await NextFrame(); co_await CT_Other(); }
//   StartRoutine(CT_Move());
//
// A routine runs at once up to its first wait. Waits are resumed in the routine
// phase of the frame (after every Update). A wait of t seconds ends on the first
// frame at which t seconds of scaled time have elapsed since it began. Awaiting a
// Routine runs it as a child and continues when it ends. Routines end with their
// component, their object, or when the object is deactivated.
//
// g++ 12 destroys a temporary with a non-trivial destructor twice when it is
// written inside a co_await expression. Name such a predicate first:
//   std::function<bool()> done = [shared] { return shared->ready; };
//   co_await WaitUntil(done);
// Lambdas that capture only pointers or `this` are safe inline.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Component;
struct RoutineEntry;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind { none, seconds, unscaledSeconds, frames, until, child };

  struct promise_type {
    WaitKind kind = WaitKind::none;
    double until = 0;
    int64_t frame = 0;
    std::function<bool()> predicate;
    RoutineEntry* entry = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !h_; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  Handle h_;
};

// Identifies a started routine; id 0 is "none".
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
struct TimedAwaiter {
  Routine::WaitKind kind;
  double amount;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct UntilAwaiter {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace detail

// Scaled game seconds.
inline detail::TimedAwaiter Wait(float seconds) {
  return {Routine::WaitKind::seconds, static_cast<double>(seconds)};
}
// Real seconds, not slowed by the time scale.
inline detail::TimedAwaiter WaitUnscaled(float seconds) {
  return {Routine::WaitKind::unscaledSeconds, static_cast<double>(seconds)};
}
inline detail::TimedAwaiter WaitFrames(int frames) {
  return {Routine::WaitKind::frames, static_cast<double>(frames < 1 ? 1 : frames)};
}
inline detail::TimedAwaiter NextFrame() {
  return WaitFrames(1);
}
// Checked once a frame in the routine phase, from the next frame on.
inline detail::UntilAwaiter WaitUntil(std::function<bool()> predicate) {
  return {std::move(predicate)};
}

// The routines of one scene, resumed once a frame.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle h);
  void StopAll(Component* owner);
  bool IsRunning(RoutineHandle h) const;
  // Ends every routine whose owner is gone or inactive, then resumes those due.
  void ResumeDue();
  // Marks the routines of `owner` dead; they are freed when safe.
  void KillOwner(const Component* owner);
  void Clear();
  size_t Count() const;

 private:
  friend class Routine;
  void Step(RoutineEntry* e);
  bool Due(const RoutineEntry& e) const;
  RoutineEntry* Register(Component* owner, Routine::Handle h, RoutineEntry* parent);
  void Collect();

  std::vector<std::unique_ptr<RoutineEntry>> entries_;
  uint64_t nextId_ = 1;
  int depth_ = 0;
};

struct RoutineEntry {
  uint64_t id = 0;
  Routine::Handle handle;
  Component* owner = nullptr;
  RoutineEntry* parent = nullptr;
  RoutineEntry* child = nullptr;
  RoutineScheduler* scheduler = nullptr;
  int64_t startFrame = 0;
  bool dead = false;
  bool running = false;
};

}  // namespace eng
