// Alpha and input switches for a whole UI subtree.
#pragma once

#include "engine/core/component.h"

namespace eng {

class Object;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;    // buttons below can be pressed
  bool blocksRaycasts = true;  // elements below are hit by the pointer
  bool ignoreParentGroups = false;

  // No enabled group on `object` or above it forbids interaction.
  static bool AllowsInteraction(const Object* object);
};

}  // namespace eng
