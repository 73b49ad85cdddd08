/*
 * Computes a UI element's rectangle from its parent's and converts points between local and screen
 * space. Sizes are worked out on demand up the parent chain; without a parent rectangle the screen
 * stands in. The position lives in the object's transform, and the last anchor reference is
 * remembered so that FollowParent can shift the element by however far that reference moved.
 */
#include "engine/ui/rectTransform.h"

#include "engine/core/object.h"
#include "engine/platform/screen.h"

namespace eng {

RectTransform* RectTransform::Of(Object* object) {
  if (auto* rt = object->GetComponent<RectTransform>()) return rt;
  return object->AddComponent<RectTransform>();
}

Vec2 RectTransform::ParentSize() const {
  Object* p = object()->parent();
  if (p) {
    if (auto* rt = p->GetComponent<RectTransform>()) return rt->size();
  }
  return {Screen::width(), Screen::height()};
}

Vec2 RectTransform::AnchorReference() const {
  Object* p = object()->parent();
  Vec2 parentMin(0), parentSize(Screen::width(), Screen::height());
  if (p) {
    if (auto* rt = p->GetComponent<RectTransform>()) {
      parentMin = rt->rectMin();
      parentSize = rt->size();
    }
  }
  // The pivot picks a point between the anchors: for anchors 0 and 1, pivot 0.5 and a parent from
  // -100 to 100, the reference is 0.
  const Vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
  return parentMin + anchor * parentSize;
}

Vec2 RectTransform::size() const {
  return sizeDelta + (anchorMax - anchorMin) * ParentSize();
}

Vec2 RectTransform::anchoredPosition() const {
  return Vec2(object()->localPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(const Vec2& p) {
  const Vec2 ref = AnchorReference();
  const Vec3 lp = object()->localPosition();
  object()->SetLocalPosition({ref.x + p.x, ref.y + p.y, lp.z});
  // Recording the reference here keeps the next FollowParent from applying the same shift again.
  lastReference_ = ref;
  lastParent_ = object()->parent();
  referenceKnown_ = true;
}

void RectTransform::Place(const Vec2& anchor, const Vec2& size, const Vec2& position) {
  anchorMin = anchorMax = anchor;
  sizeDelta = size;
  SetAnchoredPosition(position);
}

void RectTransform::Stretch(const Vec2& insetMin, const Vec2& insetMax) {
  anchorMin = Vec2(0);
  anchorMax = Vec2(1);
  sizeDelta = -(insetMin + insetMax);
  // Insets of 10 and 30 with pivot 0.5 give -10: in a parent from -100 to 100 the element is 160
  // wide and spans -90 to 70.
  SetAnchoredPosition(insetMin - pivot * (insetMin + insetMax));
}

void RectTransform::FollowParent() {
  const Vec2 ref = AnchorReference();
  // The first call and a change of parent only record the reference, as there is no comparable
  // earlier one.
  if (referenceKnown_ && lastParent_ == object()->parent() && ref != lastReference_) {
    Vec3 lp = object()->localPosition();
    lp.x += ref.x - lastReference_.x;
    lp.y += ref.y - lastReference_.y;
    object()->SetLocalPosition(lp);
  }
  lastReference_ = ref;
  lastParent_ = object()->parent();
  referenceKnown_ = true;
}

Vec2 RectTransform::LocalToScreen(const Vec2& local) const {
  return Vec2(object()->TransformPoint(Vec3(local, 0)));
}

Vec2 RectTransform::ScreenToLocal(const Vec2& screen) const {
  // The object's own depth puts the screen point level with the element before the inverse
  // transform.
  return Vec2(object()->InverseTransformPoint(Vec3(screen, object()->position().z)));
}

bool RectTransform::Contains(const Vec2& screen) const {
  const Vec2 p = ScreenToLocal(screen) - rectMin();
  const Vec2 s = size();
  return p.x >= 0 && p.y >= 0 && p.x <= s.x && p.y <= s.y;
}

}  // namespace eng
