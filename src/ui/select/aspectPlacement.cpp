/*
 * Moves the element only when the screen changes between wide and not wide; a square screen counts
 * as portrait, and the initial -1 forces the first placement.
 */
#include "ui/select/aspectPlacement.h"

#include "engine/core/object.h"
#include "engine/platform/screen.h"
#include "engine/ui/rectTransform.h"

void aspectPlacement::Apply() {
  const int wide = eng::Screen::width() > eng::Screen::height() ? 1 : 0;
  if (wide == shown_) return;
  shown_ = wide;
  const Placement& p = wide ? landscape : portrait;
  auto* rt = eng::RectTransform::Of(object());
  rt->anchorMin = rt->anchorMax = p.anchor;
  rt->SetAnchoredPosition(p.position);
}
