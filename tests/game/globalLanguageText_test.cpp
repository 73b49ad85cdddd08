// The three-language text component, and the font that follows the language.
#include "core/globalLanguageText.h"

#include <gtest/gtest.h>

#include "core/coreManager.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"

namespace {

// The Japanese text is never set on the component: it has to take it over from the widget, which
// is why text->text is filled in first. The same text serves as the answer when no language is
// chosen.
TEST(GlobalLanguageTextTest, ShowsTheLanguageAndKeepsTheWidgetTextForNone) {
  const struct {
    coreManager::LanguageType language;
    const char* shown;
    const char* font;  // the language whose font the texts use
  } cases[] = {{coreManager::japanese, "はじめる", "ja"},
               {coreManager::english, "Start", "en"},
               {coreManager::chinese, "开始", "zh"},
               {coreManager::_none, "はじめる", "ja"}};
  for (const auto& c : cases) {
    eng::Engine::Reset();
    coreManager::ChangeLanguageType(c.language);
    eng::Object* o = eng::Object::Create("label");
    auto* text = o->AddComponent<eng::Text>();
    text->text = "はじめる";
    auto* g = o->AddComponent<globalLanguageText>();
    g->text_english = "Start";
    g->text_chinese = "开始";
    // One step lets the component start up and write the text for the language set above.
    eng::Engine::StepFixed();
    EXPECT_EQ(text->text, c.shown) << c.language;
    EXPECT_EQ(g->text_japanese, "はじめる");
    EXPECT_EQ(eng::Font::ForLanguage(c.font), eng::Font::Default()) << c.language;
  }
  // A language change shows the new text on Reload.
  coreManager::ChangeLanguageType(coreManager::english);
  // This is the label from the last round, still showing Japanese. The language change alone is
  // not expected to update it; Reload is.
  eng::Object* o = eng::Scene::Find("label");
  o->GetComponent<globalLanguageText>()->Reload();
  EXPECT_EQ(o->GetComponent<eng::Text>()->text, "Start");
  coreManager::ResetForTests();
  eng::Engine::Reset();
}

}  // namespace
