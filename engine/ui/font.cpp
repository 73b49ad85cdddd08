#include "engine/ui/font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace eng {

namespace {
constexpr const char* kLatinFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kCjkFace = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
constexpr int kAtlasStart = 1024, kAtlasMax = 2048;

struct Face {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, gap = 0;
  float Scale(int px) const {
    return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(px));
  }
};

std::unique_ptr<Face> LoadFace(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open font file " + path;
    return nullptr;
  }
  auto face = std::make_unique<Face>();
  face->data.assign(std::istreambuf_iterator<char>(in), {});
  const int offset = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) {
    if (error) *error = "not a TrueType font: " + path;
    return nullptr;
  }
  stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->gap);
  return face;
}

}  // namespace

struct Font::Impl {
  std::vector<std::unique_ptr<Face>> faces;
  // The face and glyph index of a character: the first face that has it;
  // CJK punctuation and full-width forms look right only in the last (CJK) face.
  std::pair<const Face*, int> Find(uint32_t cp) const {
    const bool wide = (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0xFF00 && cp <= 0xFFEF);
    for (size_t i = 0; i < faces.size(); ++i) {
      const Face* f = faces[wide ? faces.size() - 1 - i : i].get();
      if (int g = stbtt_FindGlyphIndex(&f->info, static_cast<int>(cp))) return {f, g};
    }
    return {nullptr, 0};
  }
};

Font::Font() : impl_(std::make_unique<Impl>()) {
  atlas_ = std::make_shared<Texture>(Bitmap(kAtlasStart, kAtlasStart, Color(1, 1, 1, 0)));
}

Font::~Font() = default;

std::shared_ptr<Font> Font::MetricsOnly() {
  return std::shared_ptr<Font>(new Font());
}

std::shared_ptr<Font> Font::Load(const std::vector<std::string>& paths, std::string* error) {
  std::shared_ptr<Font> f(new Font());
  for (const std::string& path : paths) {
    auto face = LoadFace(path, error);
    if (!face) return nullptr;
    f->impl_->faces.push_back(std::move(face));
  }
  return f;
}

std::shared_ptr<Font> Font::Default() {
  static std::shared_ptr<Font> font = [] {
    std::shared_ptr<Font> f(new Font());
    for (const char* path : {kLatinFace, kCjkFace}) {
      std::string error;
      if (auto face = LoadFace(path, &error)) {
        f->impl_->faces.push_back(std::move(face));
      } else {
        Log::Warn("text: " + error + "; its characters are not drawn");
      }
    }
    return f;
  }();
  return font;
}

bool Font::hasOutlines() const {
  return !impl_->faces.empty();
}

float Font::Ascent(int px) const {
  float v = hasOutlines() ? 0 : px * 0.8f;
  for (const auto& f : impl_->faces) v = std::max(v, f->ascent * f->Scale(px));
  return v;
}

float Font::Descent(int px) const {
  float v = hasOutlines() ? 0 : -px * 0.2f;
  for (const auto& f : impl_->faces) v = std::min(v, f->descent * f->Scale(px));
  return v;
}

float Font::LineGap(int px) const {
  return hasOutlines() ? impl_->faces[0]->gap * impl_->faces[0]->Scale(px) : 0;
}

float Font::Kerning(uint32_t left, uint32_t right, int px) const {
  const auto [fa, ga] = impl_->Find(left);
  const auto [fb, gb] = impl_->Find(right);
  if (!fa || fa != fb) return 0;
  return stbtt_GetGlyphKernAdvance(&fa->info, ga, gb) * fa->Scale(px);
}

bool Font::Pack(int w, int h, int& x, int& y) {
  const int size = atlas_->width();
  if (shelfX_ + w + 1 > size) {
    shelfY_ += shelfH_ + 1;
    shelfX_ = 1;
    shelfH_ = 0;
  }
  if (shelfY_ + h + 1 > size) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w + 1;
  shelfH_ = std::max(shelfH_, h);
  return true;
}

void Font::Grow() {
  const Bitmap& old = atlas_->pixels();
  if (old.width() < kAtlasMax) {
    // Twice the size; glyphs keep their pixel places, so only uvs change.
    Bitmap bigger(old.width() * 2, old.height() * 2, Color(1, 1, 1, 0));
    for (int y = 0; y < old.height(); ++y) {
      std::copy(old.at(0, y), old.at(0, y) + old.width() * 4, bigger.at(0, y));
    }
    atlas_ = std::make_shared<Texture>(std::move(bigger));
    shelfY_ += shelfH_ + 1;
    shelfX_ = 1;
    shelfH_ = 0;
  } else {
    atlas_ = std::make_shared<Texture>(Bitmap(kAtlasMax, kAtlasMax, Color(1, 1, 1, 0)));
    glyphs_.clear();
    shelfX_ = shelfY_ = 1;
    shelfH_ = 0;
  }
  ++generation_;
}

const Font::Glyph& Font::GetGlyph(uint32_t codepoint, int px) {
  px = std::clamp(px, 1, 512);
  const uint64_t key = (static_cast<uint64_t>(codepoint) << 16) | static_cast<uint64_t>(px);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Glyph g;
  if (!hasOutlines()) {
    g.advance = px * 0.6f;
    return glyphs_[key] = g;
  }
  auto [face, index] = impl_->Find(codepoint);
  if (!face) {  // no face has it: the first face's missing-glyph box
    face = impl_->faces[0].get();
    index = 0;
  }
  const stbtt_fontinfo* info = &face->info;
  const float scale = face->Scale(px);
  int advance = 0, lsb = 0;
  stbtt_GetGlyphHMetrics(info, index, &advance, &lsb);
  g.advance = advance * scale;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(info, index, scale, scale, &x0, &y0, &x1, &y1);
  const int w = x1 - x0, h = y1 - y0;
  if (w > 0 && h > 0) {
    int ax = 0, ay = 0;
    if (!Pack(w, h, ax, ay)) {
      Grow();
      if (!Pack(w, h, ax, ay)) return glyphs_[key] = g;
    }
    std::vector<unsigned char> mono(static_cast<size_t>(w) * h);
    stbtt_MakeGlyphBitmap(info, mono.data(), w, h, w, scale, scale, index);
    Bitmap& atlas = atlas_->editPixels();
    for (int r = 0; r < h; ++r) {  // stb rows run top-down, the atlas bottom-up
      for (int c = 0; c < w; ++c) atlas.at(ax + c, ay + h - 1 - r)[3] = mono[r * w + c];
    }
    atlas_->MarkChanged();
    g.x = ax;
    g.y = ay;
    g.w = w;
    g.h = h;
    g.offset = {static_cast<float>(x0), static_cast<float>(-y1)};
  }
  return glyphs_[key] = g;
}

}  // namespace eng
