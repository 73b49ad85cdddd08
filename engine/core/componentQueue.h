// Components in creation order that a frame phase walks while the phase may
// add more: an entry added behind the walk's position is still visited in the
// same walk, one added before it is not, as in a walk over every component.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace eng {

class ComponentQueue {
 public:
  // Keeps creation order; a component already in the queue is not added twice.
  void Add(Component* c) {
    if (items_.empty() || items_.back()->sequence() < c->sequence()) {
      items_.push_back(c);
    } else {
      auto at = std::lower_bound(items_.begin(), items_.end(), c, Earlier);
      if (*at == c) return;
      items_.insert(at, c);
    }
    changed_ = true;
  }

  // visit(c) for every entry created before `limit`, in creation order.
  template <class Visit>
  void Walk(uint64_t limit, Visit&& visit) {
    size_t i = 0;
    while (i < items_.size()) {
      Component* c = items_[i];
      if (c->sequence() >= limit) break;
      changed_ = false;
      visit(c);
      if (changed_) {
        i = std::upper_bound(items_.begin(), items_.end(), c, Earlier) - items_.begin();
      } else {
        ++i;
      }
    }
  }

  template <class Pred>
  void RemoveIf(Pred&& pred) {
    std::erase_if(items_, pred);
  }
  bool empty() const { return items_.empty(); }

 private:
  static bool Earlier(const Component* a, const Component* b) {
    return a->sequence() < b->sequence();
  }
  std::vector<Component*> items_;
  bool changed_ = false;
};

}  // namespace eng
