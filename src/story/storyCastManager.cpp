/*
 * Picks one of two characters by its code and queues the move on it; an unknown code or an unset
 * character is ignored.
 */
#include "story/storyCastManager.h"

#include "story/storyCastBase.h"

void storyCastManager::Action_Move(const std::string& targetCastCode, const eng::Vec3& moveToPos,
                                   float moveSpeed) {
  storyCastBase* cast = targetCastCode == "kolu_casualWear"   ? kolu_casualWear
                        : targetCastCode == "sefi_casualWear" ? sefi_casualWear
                                                              : nullptr;
  if (cast) cast->Set_Move(moveToPos, moveSpeed);
}
