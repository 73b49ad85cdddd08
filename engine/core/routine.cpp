/*
 * Runs coroutines as routines that advance once a frame. Start gives a coroutine a RoutineEntry
 * and resumes it up to its first wait; the awaiters write into the promise what it waits for, and
 * ResumeDue checks that against the clock, the frame count or a predicate and resumes through
 * Step. Ending a routine only marks its entry dead. Collect destroys the coroutine frames later,
 * when no resume is on the stack, so a routine may stop itself.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace eng {

namespace {
// Forgives rounding in the clock: a wait until 0.5 ends at 0.4999995, since adding 1e-6 gives
// 0.5000005.
constexpr double kTimeEpsilon = 1e-6;

void MarkDead(RoutineEntry* e) {
  for (; e; e = e->child) e->dead = true;
}
}  // namespace

// The coroutine goes on to its final suspend point, so Step sees it as done and still continues a
// waiting parent.
void Routine::promise_type::unhandled_exception() {
  Log::Error("routine ended by an exception");
  if (entry) MarkDead(entry);
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();  // never started
}

// The child runs here, inside the parent's own resume, so the parent is still flagged running and
// Step leaves it alone. Returning false lets the parent go on at once; returning true suspends it
// until Step finishes the child.
bool Routine::await_suspend(Handle parent) {
  RoutineEntry* pe = parent.promise().entry;
  RoutineScheduler* s = pe->scheduler;
  RoutineEntry* child = s->Register(pe->owner, Release(), pe);
  pe->child = child;
  s->Step(child);
  if (child->dead) {  // finished (or died) without waiting
    pe->child = nullptr;
    return false;
  }
  parent.promise().kind = WaitKind::child;
  return true;
}

void detail::TimedAwaiter::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.kind = kind;
  p.frame = Time::frameCount();
  if (kind == Routine::WaitKind::frames) {
    p.frame += static_cast<int64_t>(amount);
  } else if (kind == Routine::WaitKind::seconds) {
    p.until = Time::time() + amount;
  } else {
    p.until = Time::unscaledTime() + amount;
  }
}

void detail::UntilAwaiter::await_suspend(Routine::Handle h) {
  auto& p = h.promise();
  p.kind = Routine::WaitKind::until;
  p.frame = Time::frameCount();
  p.predicate = std::move(predicate);
}

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() {
  Clear();
}

RoutineEntry* RoutineScheduler::Register(Component* owner, Routine::Handle h,
                                         RoutineEntry* parent) {
  auto e = std::make_unique<RoutineEntry>();
  e->id = nextId_++;
  e->handle = h;
  e->owner = owner;
  e->parent = parent;
  e->scheduler = this;
  e->startFrame = Time::frameCount();
  h.promise().entry = e.get();
  // Entries live on the heap, so the raw pointers to them stay valid when the vector grows.
  entries_.push_back(std::move(e));
  return entries_.back().get();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  if (owner && !owner->object()->activeInHierarchy()) {
    Log::Warn("routine not started: object \"" + owner->object()->name() + "\" is inactive");
    h.destroy();
    return {};
  }
  RoutineEntry* e = Register(owner, h, nullptr);
  const uint64_t id = e->id;
  Step(e);
  return {id};
}

// Resumes `e`; when it finishes, its parent goes on at once in the same frame.
void RoutineScheduler::Step(RoutineEntry* e) {
  while (e && !e->dead) {
    e->handle.promise().kind = Routine::WaitKind::none;
    e->running = true;
    // While this is above zero Collect frees nothing, which protects the frame being executed.
    ++depth_;
    e->handle.resume();
    --depth_;
    e->running = false;
    if (!e->handle.done()) return;
    e->dead = true;
    RoutineEntry* parent = e->parent;
    if (!parent || parent->dead || parent->running)
      return;  // a running parent is inside await_suspend
    parent->child = nullptr;
    e = parent;
  }
}

bool RoutineScheduler::Due(const RoutineEntry& e) const {
  if (e.dead || e.running) return false;
  const auto& p = e.handle.promise();
  switch (p.kind) {
    case Routine::WaitKind::none:
      return false;
    case Routine::WaitKind::child:
      return false;
    case Routine::WaitKind::frames:
      return Time::frameCount() >= p.frame;
    case Routine::WaitKind::seconds:
      // A wait of 0 seconds still lasts until a later frame, because the frame count must have
      // passed the one stored.
      return Time::frameCount() > p.frame && Time::time() + kTimeEpsilon >= p.until;
    case Routine::WaitKind::unscaledSeconds:
      return Time::frameCount() > p.frame && Time::unscaledTime() + kTimeEpsilon >= p.until;
    case Routine::WaitKind::until:
      return Time::frameCount() > p.frame && p.predicate && p.predicate();
  }
  return false;
}

void RoutineScheduler::ResumeDue() {
  for (auto& e : entries_) {
    // The dead flag is tested first: KillOwner sets it before ProcessDestroyed frees a component,
    // so a freed owner is not read.
    if (!e->dead && e->owner &&
        (e->owner->isDestroyed() || !e->owner->object()->activeInHierarchy())) {
      MarkDead(e.get());
    }
  }
  // Routines started during the loop lie beyond n and are first tested in a later pass.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry* e = entries_[i].get();
    if (Due(*e)) Step(e);
  }
  Collect();
}

void RoutineScheduler::Collect() {
  if (depth_ > 0) return;
  // Free children before parents: a child's frame may refer to its parent's locals.
  bool freed = true;
  // A dead routine waits for its child's frame to go. If A awaits B and B awaits C, registered in
  // that order, the passes free C, then B, then A, and a fourth finds nothing.
  while (freed) {
    freed = false;
    for (auto& e : entries_) {
      if (!e->handle || !e->dead || e->running) continue;
      if (e->child && e->child->handle) continue;
      if (e->parent) e->parent->child = nullptr;
      e->handle.destroy();
      e->handle = {};
      freed = true;
    }
  }
  std::erase_if(entries_, [](const auto& e) { return !e->handle; });
}

void RoutineScheduler::Stop(RoutineHandle h) {
  for (auto& e : entries_) {
    if (e->id == h.id) MarkDead(e.get());
  }
  Collect();
}

void RoutineScheduler::StopAll(Component* owner) {
  KillOwner(owner);
  Collect();
}

void RoutineScheduler::KillOwner(const Component* owner) {
  for (auto& e : entries_) {
    if (e->owner == owner) MarkDead(e.get());
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e->id == h.id && !e->dead; });
}

void RoutineScheduler::Clear() {
  for (auto& e : entries_) e->dead = true;
  Collect();
}

// An awaited routine has its own entry, so parent and child count as two.
size_t RoutineScheduler::Count() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; });
}

}  // namespace eng
