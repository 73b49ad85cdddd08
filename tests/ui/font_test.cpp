// Fonts found by family: a missing family is one clear error, and each
// language's Han characters come in their own forms.
#include "engine/ui/font.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"

namespace {

using namespace eng;

TEST(FontTest, MissingFamiliesAreOneErrorNamingThemAndTextStillLaysOut) {
  Log::Capture(true);
  const std::vector<FontFamilies> wanted = {{{"No Such Sans", "Nor This Serif"}, true}};
  auto font = Font::Find(wanted);
  EXPECT_FALSE(font->hasOutlines());
  EXPECT_GT(font->GetGlyph('A', 20).advance, 0);
  EXPECT_TRUE(Log::CapturedContains(
      "no font for Japanese and Chinese characters (tried No Such Sans, Nor This Serif"));
  const size_t lines = Log::Captured().size();
  Font::Find(wanted);
  EXPECT_EQ(lines, Log::Captured().size()) << "said once a run";
  Log::Capture(false);
}

// The pixels of one glyph as rasterised into its font's atlas.
std::vector<uint8_t> Ink(Font& font, uint32_t codepoint, int px) {
  const Font::Glyph g = font.GetGlyph(codepoint, px);
  std::vector<uint8_t> out;
  for (int y = 0; y < g.h; ++y) {
    for (int x = 0; x < g.w; ++x) out.push_back(font.atlas()->pixels().at(g.x + x, g.y + y)[3]);
  }
  return out;
}

TEST(FontTest, JapaneseAndChineseDrawSharedHanInTheirOwnFormsAndLatinAlike) {
  auto ja = Font::ForLanguage("ja"), zh = Font::ForLanguage("zh"), en = Font::ForLanguage("en");
  ASSERT_EQ("Noto Sans CJK JP", ja->families().at(0)) << "fonts-noto-cjk is not installed";
  ASSERT_EQ("Noto Sans CJK SC", zh->families().at(0));
  ASSERT_EQ("DejaVu Sans", en->families().at(0));
  EXPECT_FALSE(Ink(*ja, U'直', 40).empty());
  EXPECT_NE(Ink(*ja, U'直', 40), Ink(*zh, U'直', 40));
  EXPECT_EQ(Ink(*ja, U'あ', 40), Ink(*en, U'あ', 40));  // kana from the same Noto JP face
  EXPECT_NE(Ink(*ja, 'K', 40), Ink(*en, 'K', 40));      // Noto's Latin, not DejaVu's
}

}  // namespace
