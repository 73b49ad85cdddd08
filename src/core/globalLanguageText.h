// On a UI text: shows one of three texts by the interface language. The
// Japanese one is the text the widget had when the component started.
#pragma once

#include <string>

#include "engine/core/component.h"

class globalLanguageText : public eng::Component {
 public:
  std::string text_japanese;
  std::string text_english;
  std::string text_chinese;

  void Start() override;
  void ReloadLanguage();
  void Reload() { ReloadLanguage(); }
};
