// Places the glyphs of a UTF-8 text in a box: lines broken at newlines and,
// when wrapping, between words or between CJK characters (not before closing
// punctuation), then aligned by a text anchor.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/font.h"

namespace eng {

// The nine anchors; 4 is middle centre.
enum class TextAnchor {
  upperLeft = 0,
  upperCenter,
  upperRight,
  middleLeft,
  middleCenter,
  middleRight,
  lowerLeft,
  lowerCenter,
  lowerRight
};

struct TextSettings {
  float fontSize = 28;   // canvas units
  float pixelScale = 1;  // screen pixels per canvas unit
  Vec2 box{0, 0};        // 0 width: no wrapping
  TextAnchor anchor = TextAnchor::upperLeft;
  float lineSpacing = 1;
  bool wrap = true;
};

struct PlacedGlyph {
  uint32_t codepoint = 0;
  Vec2 min{0, 0}, max{0, 0};  // in the box, canvas units, origin bottom-left
  Font::Glyph glyph;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  Vec2 size{0, 0};  // of the text block
  int lines = 0;

  static TextLayout Build(Font& font, std::string_view utf8, const TextSettings& settings);
};

// Code points of a UTF-8 text; malformed bytes become U+FFFD.
std::vector<uint32_t> DecodeUtf8(std::string_view text);

}  // namespace eng
