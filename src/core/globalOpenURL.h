// Opens a link with the platform's default handler; bound to scene buttons.
#pragma once

#include <string>

#include "engine/core/component.h"

class globalOpenURL : public eng::Component {
 public:
  void OpenURL(const std::string& URL);
};
