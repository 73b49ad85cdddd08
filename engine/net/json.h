// JSON for the game and its web requests: objects keep their insertion order,
// so what is sent reads in the order it was written.
#pragma once

#include <nlohmann/json.hpp>

namespace eng {

using Json = nlohmann::ordered_json;

}  // namespace eng
