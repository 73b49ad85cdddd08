// A TrueType font (stb_truetype), possibly several faces tried in order (a
// Latin face, then a CJK fallback), whose glyphs are rasterised on demand, per
// pixel size, into one atlas texture shared by every text of the font.
// Without the font file it still answers metrics (a fixed advance), so
// layout works headless; nothing is drawn then.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace eng {

class Font {
 public:
  struct Glyph {
    int x = 0, y = 0, w = 0, h = 0;  // in the atlas, bottom-up
    Vec2 offset{0, 0};               // bitmap bottom-left from the pen, y up
    float advance = 0;
  };

  // DejaVu Sans with Droid Sans Fallback for Japanese and Chinese; one log
  // line for a missing face.
  static std::shared_ptr<Font> Default();
  // Faces tried in order for each character; none (with the reason) when a
  // file cannot be read or is no font.
  static std::shared_ptr<Font> Load(const std::vector<std::string>& paths,
                                    std::string* error = nullptr);
  static std::shared_ptr<Font> MetricsOnly();
  ~Font();

  bool hasOutlines() const;
  const Glyph& GetGlyph(uint32_t codepoint, int pixelSize);
  float Ascent(int pixelSize) const;
  float Descent(int pixelSize) const;  // negative: below the baseline
  float LineGap(int pixelSize) const;
  float Kerning(uint32_t left, uint32_t right, int pixelSize) const;
  const std::shared_ptr<Texture>& atlas() const { return atlas_; }
  // Bumped when the atlas is cleared; layouts made before must be redone.
  uint64_t generation() const { return generation_; }

 private:
  Font();
  bool Pack(int w, int h, int& x, int& y);
  void Grow();
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::shared_ptr<Texture> atlas_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace eng
