// The wait object of a web request: complete once the request has ended,
// successfully or not. A routine waits on it with `co_await wait;`. (g++ 12
// destroys a lambda temporary inside a co_await expression twice: pass
// callbacks that capture more than pointers as named variables.)
#pragma once

#include <memory>

#include "engine/core/routine.h"

class GSSDataWait {
 public:
  GSSDataWait() : done_(std::make_shared<bool>(false)) {}
  static GSSDataWait Completed() {
    GSSDataWait w;
    w.Complete();
    return w;
  }

  bool isDone() const { return *done_; }
  void Complete() const { *done_ = true; }

  // Resumes at once when already complete, else on the first frame after completion.
  struct Awaiter {
    std::shared_ptr<bool> done;
    eng::detail::UntilAwaiter until;
    bool await_ready() const noexcept { return *done; }
    void await_suspend(eng::Routine::Handle h) { until.await_suspend(h); }
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const {
    auto done = done_;
    return {done, eng::WaitUntil([done] { return *done; })};
  }

 private:
  std::shared_ptr<bool> done_;  // shared with the request routine
};
