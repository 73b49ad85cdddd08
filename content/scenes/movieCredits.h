// The staff credits: roles and the libraries the game is built with, read
// from content/texts/credits.txt in the interface language, rolled by
// staffCreditsManager over a movie.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Object;
}

namespace movieCredits {

inline constexpr const char* kPath = "texts/credits.txt";

struct Item {
  enum class Kind { heading, line, gap } kind = Kind::line;
  std::string text;
};

// The items of one language ("japanese", "english", "chinese"); empty with
// `error` set when the file is faulty.
std::vector<Item> Parse(std::string_view text, const std::string& language, std::string& error);
// The list under `canvas`, rolling for `seconds`.
void Build(eng::Object* canvas, float seconds);

}  // namespace movieCredits
