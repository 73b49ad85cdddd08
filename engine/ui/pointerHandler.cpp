/*
 * Makes the EventSystem forget each handler as it is destroyed.
 */
#include "engine/ui/pointerHandler.h"

#include "engine/ui/eventSystem.h"

namespace eng {

PointerHandler::~PointerHandler() {
  EventSystem::Forget(this);
}

}  // namespace eng
