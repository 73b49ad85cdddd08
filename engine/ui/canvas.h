// A screen-space UI canvas: its rectangle is the screen (scaled to a
// reference resolution when one is set), its subtree is drawn in sibling
// order over the 3D scene, and the pointer hits the topmost element.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/uiDrawList.h"

namespace eng {

class Scene;
class Graphic;

class Canvas : public Component {
 public:
  int sortingOrder = 0;  // higher draws later, over lower
  // Zero: one canvas unit per pixel. Else the canvas is scaled so this size
  // fits the screen.
  Vec2 referenceResolution{0, 0};

  float scaleFactor() const;
  // Fills the screen (called by the layout pass).
  void Fit();

  struct Entry {
    Graphic* graphic;
    float alpha;   // product of the canvas groups above
    bool raycast;  // no group above blocks rays
  };
  // Top-level canvases in drawing order.
  static std::vector<Canvas*> Sorted(const Scene& scene);
  // Fits the canvases and lets every element follow its parent's rectangle.
  static void LayoutAll(const Scene& scene);
  // Every active graphic in drawing order.
  static std::vector<Entry> Collect(const Scene& scene);
  static void BuildAll(const Scene& scene, UiDrawList& out);
  // The topmost raycast target under a screen point, or none.
  static Graphic* Raycast(const Scene& scene, Vec2 screen);
};

}  // namespace eng
