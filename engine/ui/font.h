// A TrueType or OpenType font (stb_truetype) for one language: several faces
// tried in order for each character (see FontFaces), whose glyphs are
// rasterised on demand, per pixel size, into one atlas texture shared by
// every text of the font. Without font files it still answers metrics (a
// fixed advance), so layout works headless; nothing is drawn then.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/fontFaces.h"

namespace eng {

class Font {
 public:
  struct Glyph {
    int x = 0, y = 0, w = 0, h = 0;  // in the atlas, bottom-up
    Vec2 offset{0, 0};               // bitmap bottom-left from the pen, y up
    float advance = 0;
  };

  // The font of the language set last (by default English).
  static std::shared_ptr<Font> Default();
  // "ja", "zh" or "en": which font Default answers from now on.
  static void SetLanguage(const std::string& language);
  // Made once per language, its faces read on first use; a language whose
  // faces are missing logs one error naming the families tried.
  static std::shared_ptr<Font> ForLanguage(const std::string& language);
  // A new font of the installed faces of `wanted`.
  static std::shared_ptr<Font> Find(const std::vector<FontFamilies>& wanted);
  static std::shared_ptr<Font> MetricsOnly();
  ~Font();

  bool hasOutlines() const;
  // The families of its faces, in the order characters are looked up.
  std::vector<std::string> families() const;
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
