/*
 * Measures bracket depth in one flat pass, and only then lets the parser at the text.
 */
#include "engine/net/json.h"

namespace eng {

std::string JsonTooDeep(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character, so \" does not end the string. Brackets inside strings do
        // not count.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) {
        return "nesting deeper than " + std::to_string(maxDepth) + " levels";
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return "";
}

Json ParseBoundedJson(std::string_view text, int maxDepth) {
  const std::string why = JsonTooDeep(text, maxDepth);
  // Uses the parser's own error type, so callers handle deep and malformed text alike.
  if (!why.empty()) throw Json::parse_error::create(0, 0, why, nullptr);
  return Json::parse(text);
}

}  // namespace eng
