/*
 * Turns UTF-8 into placed glyphs in two passes. The first fills lines greedily with code points
 * and records each line's range and width; the second aligns the lines in the box and positions
 * their glyphs. Glyphs are measured at a whole pixel size and scaled back to canvas units, so they
 * match the screen's resolution.
 */
#include "engine/ui/textLayout.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

bool IsCjk(uint32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

// Characters that must not start a line, and ones that must not end it.
bool IsClosing(uint32_t c) {
  static const std::u32string_view kClosing =
      U"、。，．・：；？！ー）」』】〕〉》”’ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.!?:;)"
      U"]}";
  return kClosing.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}
bool IsOpening(uint32_t c) {
  static const std::u32string_view kOpening = U"（「『【〔〈《“‘([{";
  return kOpening.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

bool BreakBefore(uint32_t prev, uint32_t c) {
  // This test comes first and so overrules the spaces: in "a )" there is no break before the
  // bracket, though a space precedes it.
  if (IsClosing(c) || IsOpening(prev)) return false;
  return prev == ' ' || IsCjk(c) || IsCjk(prev);
}

struct Line {
  size_t begin, end;  // code point range, trailing spaces excluded
  float width;
};

}  // namespace

std::vector<uint32_t> DecodeUtf8(std::string_view s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The top bits of the lead byte give the length, and 0 marks a byte that cannot start a
    // sequence. For C3 A9 the length is 2 and the result is 0x03 << 6 | 0x29 = 0xE9.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    uint32_t cp = len == 1 ? b : len == 2 ? b & 0x1F : len == 3 ? b & 0x0F : b & 0x07;
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const auto cb = static_cast<unsigned char>(s[i + k]);
      ok = (cb >> 6) == 2;
      cp = (cp << 6) | (cb & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Skipping just one byte lets decoding pick up again at the next lead byte. A three-byte
      // sequence cut after two bytes gives two replacement characters.
      ++i;
      continue;
    }
    // Dropping carriage returns makes CR LF count as one newline.
    if (cp != '\r') out.push_back(cp);
    i += len;
  }
  return out;
}

TextLayout TextLayout::Build(Font& font, std::string_view utf8, const TextSettings& st) {
  TextLayout out;
  const std::vector<uint32_t> cps = DecodeUtf8(utf8);
  const float scale = st.pixelScale > 0 ? st.pixelScale : 1;
  const int px = std::max(1, static_cast<int>(std::lround(st.fontSize * scale)));
  const float unit = 1.0f / scale;  // canvas units per pixel
  auto advance = [&](uint32_t c) { return font.GetGlyph(c, px).advance * unit; };
  const bool wrap = st.wrap && st.box.x > 0;

  std::vector<Line> lines;
  size_t start = 0;
  // With `<=`, an empty text still gets one line, and a text ending in a newline gets an empty
  // last one.
  while (start <= cps.size()) {
    size_t i = start, lastBreak = start;
    float width = 0;
    bool broke = false;
    for (; i < cps.size() && cps[i] != '\n'; ++i) {
      if (i > start && BreakBefore(cps[i - 1], cps[i])) lastBreak = i;
      const float w =
          advance(cps[i]) + (i > start ? font.Kerning(cps[i - 1], cps[i], px) * unit : 0);
      // The first character of a line is always accepted, so a box narrower than a glyph cannot
      // stall the loop. Spaces may run over the edge, and the small allowance absorbs rounding.
      if (wrap && i > start && cps[i] != ' ' && width + w > st.box.x + 0.01f) {
        // A word longer than the whole line has no break point and is cut right before the
        // character that did not fit.
        const size_t cut = lastBreak > start ? lastBreak : i;
        size_t end = cut;
        while (end > start && cps[end - 1] == ' ') --end;
        float lw = 0;
        for (size_t k = start; k < end; ++k) lw += advance(cps[k]);
        lines.push_back({start, end, lw});
        start = cut;
        while (start < cps.size() && cps[start] == ' ') ++start;
        broke = true;
        break;
      }
      width += w;
    }
    if (broke) continue;
    size_t end = i;
    while (end > start && cps[end - 1] == ' ') --end;
    float lw = 0;
    for (size_t k = start; k < end; ++k) lw += advance(cps[k]);
    lines.push_back({start, end, lw});
    if (i >= cps.size()) break;
    start = i + 1;  // past the newline
  }

  const float ascent = font.Ascent(px) * unit, descent = font.Descent(px) * unit;
  const float lineHeight = (ascent - descent + font.LineGap(px) * unit) * st.lineSpacing;
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  // The anchor's number holds column and row: middleRight is 5, so h = 2 and v = 1.
  const int h = static_cast<int>(st.anchor) % 3, v = static_cast<int>(st.anchor) / 3;
  // Measured up from the bottom of the box: a block of 40 in a height of 100 has its top at 100,
  // 70 or 40.
  const float top = v == 0 ? st.box.y : v == 1 ? (st.box.y + blockHeight) * 0.5f : blockHeight;
  float widest = 0;
  for (size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    widest = std::max(widest, line.width);
    float x = (st.box.x - line.width) * (h * 0.5f);
    // Whole pixels keep the glyphs sharp.
    x = std::round(x * scale) * unit;
    const float baseline = std::round((top - ascent - lineHeight * l) * scale) * unit;
    for (size_t k = line.begin; k < line.end; ++k) {
      const Font::Glyph& g = font.GetGlyph(cps[k], px);
      if (k > line.begin) x += font.Kerning(cps[k - 1], cps[k], px) * unit;
      // Glyphs without a picture, such as spaces, are not placed but still move x on.
      if (g.w > 0) {
        PlacedGlyph pg;
        pg.codepoint = cps[k];
        pg.min = {x + g.offset.x * unit, baseline + g.offset.y * unit};
        pg.max = pg.min + Vec2(g.w, g.h) * unit;
        pg.glyph = g;
        out.glyphs.push_back(pg);
      }
      x += g.advance * unit;
    }
  }
  out.size = {widest, blockHeight};
  out.lines = static_cast<int>(lines.size());
  return out;
}

}  // namespace eng
