// JSON for the game and its web requests: objects keep their insertion order,
// so what is sent reads in the order it was written.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace eng {

using Json = nlohmann::ordered_json;

// Copying, printing and freeing a value recurse once per nesting level, so text
// from the network is looked at before it is parsed (its size is capped by the
// transport).
constexpr int kJsonMaxDepth = 32;

// Why the text may not be parsed ("" when it may), found without recursion.
std::string JsonTooDeep(std::string_view text, int maxDepth = kJsonMaxDepth);

// Parses text nested at most maxDepth levels; throws Json::parse_error otherwise.
Json ParseBoundedJson(std::string_view text, int maxDepth = kJsonMaxDepth);

}  // namespace eng
