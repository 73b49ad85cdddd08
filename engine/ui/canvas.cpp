/*
 * Lays out, flattens and hit-tests the UI of a scene. Sorted picks the top-level canvases;
 * LayoutAll fits each to the screen and moves its subtree; Collect turns the same canvases into
 * one list of graphics in drawing order. BuildAll reads that list forwards and Raycast backwards,
 * so what is drawn last is hit first. Both run the layout first, since rectangles may be stale.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rectTransform.h"

namespace eng {

namespace {

void Layout(Object* o) {
  // Parents go before children, because a child's rectangle is derived from its parent's finished
  // one.
  if (o->parent()) {
    if (auto* rt = o->GetComponent<RectTransform>()) rt->FollowParent();
  }
  for (Object* c : o->children()) {
    if (c->activeSelf()) Layout(c);
  }
}

void Walk(Object* o, float alpha, bool raycast, std::vector<Canvas::Entry>& out) {
  if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
    // Groups multiply: 0.5 inside 0.5 gives 0.25, or 0.5 again if the inner one ignores its
    // parents.
    alpha = (g->ignoreParentGroups ? 1.0f : alpha) * g->alpha;
    raycast = (g->ignoreParentGroups || raycast) && g->blocksRaycasts;
  }
  for (Graphic* gr : o->GetComponents<Graphic>()) {
    if (gr->enabled()) out.push_back({gr, alpha, raycast && gr->raycastTarget});
  }
  for (Object* c : o->children()) {
    if (c->activeSelf()) Walk(c, alpha, raycast, out);
  }
}

}  // namespace

float Canvas::scaleFactor() const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  // The smaller ratio makes the whole reference fit: a 1600x900 screen over 800x600 gives min(2,
  // 1.5) = 1.5, and Fit then sizes the canvas to about 1067x600 units.
  return std::min(Screen::width() / referenceResolution.x,
                  Screen::height() / referenceResolution.y);
}

void Canvas::Fit() {
  const float s = scaleFactor();
  RectTransform* rt = RectTransform::Of(object());
  rt->anchorMin = rt->anchorMax = Vec2(0);
  rt->pivot = Vec2(0.5f);
  rt->sizeDelta = Vec2(Screen::width(), Screen::height()) / s;
  object()->SetLocalScale({s, s, 1});
  object()->SetPosition({Screen::width() * 0.5f, Screen::height() * 0.5f, 0});
}

std::vector<Canvas*> Canvas::Sorted(const Scene& scene) {
  std::vector<Canvas*> out;
  for (Object* root : scene.roots()) {
    for (Canvas* c : root->GetComponentsInChildren<Canvas>()) {
      if (!c->enabled() || !c->object()->activeInHierarchy()) continue;
      bool nested = false;
      // A canvas inside another is drawn by the outer one's walk; listing it too would draw its
      // graphics twice.
      for (Object* p = c->object()->parent(); p && !nested; p = p->parent()) {
        nested = p->GetComponent<Canvas>() != nullptr;
      }
      if (!nested) out.push_back(c);
    }
  }
  // Stable, so canvases with equal order keep their scene order.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return out;
}

void Canvas::LayoutAll(const Scene& scene) {
  for (Canvas* c : Sorted(scene)) {
    c->Fit();
    Layout(c->object());
  }
}

std::vector<Canvas::Entry> Canvas::Collect(const Scene& scene) {
  std::vector<Entry> out;
  for (Canvas* c : Sorted(scene)) {
    float alpha = 1;
    bool raycast = true;
    // Groups above the canvas count too.
    for (Object* p = c->object()->parent(); p; p = p->parent()) {
      if (auto* g = p->GetComponent<CanvasGroup>(); g && g->enabled()) {
        alpha *= g->alpha;
        raycast = raycast && g->blocksRaycasts;
      }
    }
    Walk(c->object(), alpha, raycast, out);
  }
  return out;
}

void Canvas::BuildAll(const Scene& scene, UiDrawList& out) {
  LayoutAll(scene);
  for (const Entry& e : Collect(scene)) {
    if (e.alpha > 0) e.graphic->Build(out, e.alpha);
  }
}

Graphic* Canvas::Raycast(const Scene& scene, Vec2 screen) {
  LayoutAll(scene);
  const std::vector<Entry> entries = Collect(scene);
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (it->raycast && it->graphic->rectTransform()->Contains(screen)) return it->graphic;
  }
  return nullptr;
}

}  // namespace eng
