// Named sprites made at first use from vector shapes: rounded panels (nine-
// sliced), circles and the icons of the game's buttons ("ui/icon/arrow").
// The game may register its own under other names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/sprite.h"

namespace eng {

class Sprites {
 public:
  // The sprite of that name, or none (and one log line) when unknown.
  static std::shared_ptr<Sprite> Get(const std::string& name);
  static void Register(const std::string& name, std::shared_ptr<Sprite> sprite);
  static std::vector<std::string> Names();
  // A white rounded rectangle, nine-sliced at its corners.
  static std::shared_ptr<Sprite> RoundedRect(int size, float radius);
};

}  // namespace eng
