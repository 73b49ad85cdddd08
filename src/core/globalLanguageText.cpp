/*
 * Saves the widget's own text as the Japanese version, then overwrites the widget according to the
 * current language. Nothing here watches for a language change, so ReloadLanguage must be called
 * again after one.
 */
#include "core/globalLanguageText.h"

#include "core/coreManager.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

void globalLanguageText::Start() {
  if (auto* t = GetComponent<eng::Text>()) text_japanese = t->text;
  ReloadLanguage();
}

void globalLanguageText::ReloadLanguage() {
  auto* t = GetComponent<eng::Text>();
  if (!t) return;
  switch (coreManager::languageType()) {
    case coreManager::japanese:
      t->text = text_japanese;
      break;
    case coreManager::english:
      t->text = text_english;
      break;
    case coreManager::chinese:
      t->text = text_chinese;
      break;
    default:
      break;  // _none keeps what the widget shows
  }
}
