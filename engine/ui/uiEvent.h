// A list of callbacks invoked in the order they were added (button clicks).
#pragma once

#include <functional>
#include <vector>

namespace eng {

class UiEvent {
 public:
  void AddListener(std::function<void()> f) { listeners_.push_back(std::move(f)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  void Invoke() const {
    // A listener may change the list (or destroy the button): call a copy.
    const auto copy = listeners_;
    for (const auto& f : copy) f();
  }

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace eng
