// Hands the script's cast moves to the character the cast code names.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

class storyCastBase;

class storyCastManager : public eng::Component {
 public:
  enum class Cast { kolu_casualWear = 0, none = 1 };

  storyCastBase* kolu_casualWear = nullptr;
  storyCastBase* sefi_casualWear = nullptr;

  // "kolu_casualWear" or "sefi_casualWear"; any other code moves nobody.
  void Action_Move(const std::string& targetCastCode, const eng::Vec3& moveToPos, float moveSpeed);
};
