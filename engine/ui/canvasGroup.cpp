/*
 * Checks input permission by walking from an object to its root, stopping early at a group that
 * ignores its parents.
 */
#include "engine/ui/canvasGroup.h"

#include "engine/core/object.h"

namespace eng {

bool CanvasGroup::AllowsInteraction(const Object* object) {
  for (const Object* o = object; o; o = o->parent()) {
    if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
      if (!g->interactable) return false;
      if (g->ignoreParentGroups) break;
    }
  }
  return true;
}

}  // namespace eng
