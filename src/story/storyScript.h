// A story script: numbered turns, each a set of named fields; the texts the
// player reads come in Japanese, English and Chinese. Text format in
// content/texts/story.txt. Parse refuses a faulty script whole and names the
// line and what is wrong with it.
#pragma once

#include <map>
#include <string>
#include <string_view>

class storyScript {
 public:
  // Field name -> value; the language fields are stored as
  // "messageText[ja]", "messageText[en]", "messageText[zh]".
  using Turn = std::map<std::string, std::string>;

  std::map<int, Turn> turns;

  // True and `out` filled, or false with `error` = "line N: ...".
  static bool Parse(std::string_view text, storyScript& out, std::string& error);
  // The turn's fields, or null when the script has no entry for it.
  const Turn* Find(int turnID) const;

  // Fields a turn may set; the two language fields take a [ja]/[en]/[zh] suffix.
  static bool IsField(const std::string& name);
  static bool IsLanguageField(const std::string& name);
  static const char* LanguageSuffix(int languageType);
};
