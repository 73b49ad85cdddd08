// Compares a drawn picture with tests/render/reference/<name>.png within a
// tolerance for rasteriser differences. KOLU_UPDATE_REFERENCES=1 rewrites the
// reference instead. The drawn picture is saved in the build folder as
// render-<name>.png either way, for a look.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/render/bitmap.h"

namespace kolu_test {

::testing::AssertionResult MatchesReference(const eng::Bitmap& actual, const std::string& name);

}  // namespace kolu_test
