// Placement of a UI element in its parent's rectangle: anchors, pivot, size
// and a position relative to the anchors. The object's transform stays the
// truth (UI objects live in screen pixels); when a parent's rectangle changes
// size, children keep their position relative to their anchors.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  // The element's RectTransform, added when missing.
  static RectTransform* Of(Object* object);

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(const Vec2& p);
  // Anchors at one point (or a stretch when min != max), with size and position.
  void Place(const Vec2& anchor, const Vec2& size, const Vec2& position = Vec2(0));
  void Stretch(const Vec2& insetMin = Vec2(0), const Vec2& insetMax = Vec2(0));
  Vec2 size() const;
  // Bottom-left corner of the rectangle in the object's local space.
  Vec2 rectMin() const { return -pivot * size(); }
  // Local rectangle point to screen pixels, and back.
  Vec2 LocalToScreen(const Vec2& local) const;
  Vec2 ScreenToLocal(const Vec2& screen) const;
  bool Contains(const Vec2& screen) const;
  Vec2 ScreenCenter() const { return LocalToScreen(rectMin() + size() * 0.5f); }

  // Keeps the anchored position after parent rectangles changed (layout pass).
  void FollowParent();

 private:
  Vec2 ParentSize() const;
  Vec2 AnchorReference() const;
  Vec2 lastReference_{0, 0};
  const Object* lastParent_ = nullptr;
  bool referenceKnown_ = false;
};

}  // namespace eng
