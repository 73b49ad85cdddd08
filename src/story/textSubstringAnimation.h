// On the conversation text: types the message one character every 0.05 s.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace eng {
class Text;
}

class textSubstringAnimation : public eng::Component {
 public:
  static constexpr float animationSpeed = 0.05f;  // seconds per step
  static constexpr int openLength = 1;            // characters per step

  std::string message;
  eng::Text* messageText = nullptr;  // the text on its own object
  int textLength = 0;                // characters shown

  void Start() override;
  void Set_Reload(const std::string& _message);

  // The first `count` characters (not bytes) of UTF-8 `text`.
  static std::string Prefix(const std::string& text, int count);
  static int Length(const std::string& text);

 private:
  eng::Routine CT_Animation();
};
