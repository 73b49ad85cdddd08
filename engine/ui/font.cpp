/*
 * Finds font faces for a language and rasterises their glyphs on demand into one atlas texture.
 * Find loads the faces through LoadFace, which shares them among fonts; GetGlyph picks a face,
 * measures the glyph, reserves a place with Pack, calls Grow when there is none, and caches the
 * result by character and size. A font without faces still answers with fixed proportions, so
 * layout works without font files. Atlas, shelf position and glyph cache belong together: whoever
 * resets one must keep the others in step.
 */
#include "engine/ui/font.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/ui/fontFaces.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace eng {

namespace {
constexpr int kAtlasStart = 1024, kAtlasMax = 2048;

// A font file's bytes, mapped (a CJK collection is tens of megabytes, of
// which a game touches a few glyphs).
class FileBytes {
 public:
  explicit FileBytes(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return;
    struct stat st {};
    // Failure shows as size 0, which LoadFace tests; an empty file counts as one too.
    if (fstat(fd, &st) == 0 && st.st_size > 0) {
      size_ = static_cast<size_t>(st.st_size);
      void* m = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
      if (m != MAP_FAILED) {
        map_ = m;
      } else {
        // Where mapping fails the file is read whole; a short read is dropped and leaves size 0.
        copy_.resize(size_);
        if (pread(fd, copy_.data(), size_, 0) != static_cast<ssize_t>(size_)) copy_.clear();
        size_ = copy_.size();
      }
    }
    // The mapping stays valid after the descriptor is closed.
    close(fd);
  }
  ~FileBytes() {
    if (map_) munmap(map_, size_);
  }
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;
  const unsigned char* data() const {
    return map_ ? static_cast<const unsigned char*>(map_) : copy_.data();
  }
  size_t size() const { return size_; }

 private:
  void* map_ = nullptr;
  size_t size_ = 0;
  std::vector<unsigned char> copy_;
};

struct Face {
  std::string family;
  std::unique_ptr<FileBytes> bytes;
  // Points into bytes, so the file's memory must live as long as the face.
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, gap = 0;
  float Scale(int px) const {
    return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(px));
  }
};

// Faces are shared by the fonts of every language.
std::shared_ptr<const Face> LoadFace(const FontFace& where, std::string* error) {
  static std::map<std::pair<std::string, int>, std::shared_ptr<const Face>> loaded;
  // One collection file holds several faces, so the index is part of the key. Failures are not
  // stored and are tried again.
  const auto key = std::make_pair(where.file, where.index);
  if (auto it = loaded.find(key); it != loaded.end()) return it->second;
  auto face = std::make_shared<Face>();
  face->family = where.family;
  face->bytes = std::make_unique<FileBytes>(where.file);
  if (face->bytes->size() == 0) {
    if (error) *error = "cannot read font file " + where.file;
    return nullptr;
  }
  const int offset = stbtt_GetFontOffsetForIndex(face->bytes->data(), where.index);
  if (offset < 0 || !stbtt_InitFont(&face->info, face->bytes->data(), offset)) {
    if (error) *error = "not a TrueType or OpenType font: " + where.file;
    return nullptr;
  }
  stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->gap);
  return loaded[key] = face;
}

std::string& CurrentLanguage() {
  static std::string language = "en";
  return language;
}

}  // namespace

struct Font::Impl {
  struct Slot {
    std::shared_ptr<const Face> face;
    bool cjk = false;
  };
  std::vector<Slot> faces;
  // The face and glyph index of a character: the first face that has it;
  // CJK punctuation and full-width forms look right only in a CJK face.
  std::pair<const Face*, int> Find(uint32_t cp) const {
    const bool wide = (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0xFF00 && cp <= 0xFFEF);
    // U+3001 tries the CJK faces first and then all of them; the letter A goes straight to the
    // second pass.
    for (int pass = wide ? 0 : 1; pass < 2; ++pass) {
      for (const Slot& s : faces) {
        if (pass == 0 && !s.cjk) continue;
        // Glyph index 0 means the face lacks the character.
        if (int g = stbtt_FindGlyphIndex(&s.face->info, static_cast<int>(cp))) {
          return {s.face.get(), g};
        }
      }
    }
    return {nullptr, 0};
  }
  // Needs at least one face; callers check hasOutlines first.
  const Face& first() const { return *faces[0].face; }
};

Font::Font() : impl_(std::make_unique<Impl>()) {
  atlas_ = std::make_shared<Texture>(Bitmap(kAtlasStart, kAtlasStart, Color(1, 1, 1, 0)));
}

Font::~Font() = default;

std::shared_ptr<Font> Font::MetricsOnly() {
  return std::shared_ptr<Font>(new Font());
}

std::shared_ptr<Font> Font::ForLanguage(const std::string& language) {
  static std::map<std::string, std::shared_ptr<Font>> fonts;
  if (auto it = fonts.find(language); it != fonts.end()) return it->second;
  // A font that found no faces is kept as well, so the search runs once per language.
  return fonts[language] = Find(FontFaces::Wanted(language));
}

std::shared_ptr<Font> Font::Find(const std::vector<FontFamilies>& wanted) {
  static std::set<std::string> said;  // a missing face is said once per run
  std::shared_ptr<Font> f(new Font());
  for (const FontFamilies& group : wanted) {
    bool found = false;
    std::string tried;
    for (const std::string& family : group.families) {
      tried += (tried.empty() ? "" : ", ") + family;
      FontFace where;
      std::string error;
      // A family that is not found is no error by itself; the group reports only if all its names
      // fail.
      if (!FontFaces::Find(family, where)) continue;
      if (auto face = LoadFace(where, &error)) {
        f->impl_->faces.push_back({std::move(face), group.cjk});
        found = true;
      } else {
        Log::Error("text: " + error);
      }
    }
    if (!found && said.insert(tried).second) {
      Log::Error(std::string("text: no font for ") +
                 (group.cjk ? "Japanese and Chinese" : "Latin") + " characters (tried " + tried +
                 "; tools/install-deps.sh installs them); those characters are not drawn");
    }
  }
  return f;
}

void Font::SetLanguage(const std::string& language) {
  CurrentLanguage() = language;
}

std::shared_ptr<Font> Font::Default() {
  return ForLanguage(CurrentLanguage());
}

std::vector<std::string> Font::families() const {
  std::vector<std::string> out;
  for (const Impl::Slot& s : impl_->faces) out.push_back(s.face->family);
  return out;
}

bool Font::hasOutlines() const {
  return !impl_->faces.empty();
}

float Font::Ascent(int px) const {
  // Without faces, 20 px gives an ascent of 16 and a descent of -4; otherwise the most extreme
  // face decides, so mixed scripts fit on a line.
  float v = hasOutlines() ? 0 : px * 0.8f;
  for (const auto& s : impl_->faces) v = std::max(v, s.face->ascent * s.face->Scale(px));
  return v;
}

float Font::Descent(int px) const {
  float v = hasOutlines() ? 0 : -px * 0.2f;
  for (const auto& s : impl_->faces) v = std::min(v, s.face->descent * s.face->Scale(px));
  return v;
}

float Font::LineGap(int px) const {
  return hasOutlines() ? impl_->first().gap * impl_->first().Scale(px) : 0;
}

float Font::Kerning(uint32_t left, uint32_t right, int px) const {
  const auto [fa, ga] = impl_->Find(left);
  const auto [fb, gb] = impl_->Find(right);
  // Kerning is defined within one face, in that face's glyph indices.
  if (!fa || fa != fb) return 0;
  return stbtt_GetGlyphKernAdvance(&fa->info, ga, gb) * fa->Scale(px);
}

bool Font::Pack(int w, int h, int& x, int& y) {
  const int size = atlas_->width();
  // With size 1024, shelfX_ 1000 and w 30, 1031 is too wide: a shelf at row 1 with height 20 is
  // closed and the next starts at row 22. The spare pixel keeps smooth sampling off the
  // neighbours.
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
  // old refers into the current atlas, so it must not be used once atlas_ is replaced.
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
    // At full size everything starts over; glyph references handed out earlier die here.
    glyphs_.clear();
    shelfX_ = shelfY_ = 1;
    shelfH_ = 0;
  }
  // Earlier uvs are outdated either way: after doubling, pixel 512 moves from 0.5 of 1024 to 0.25
  // of 2048.
  ++generation_;
}

const Font::Glyph& Font::GetGlyph(uint32_t codepoint, int px) {
  px = std::clamp(px, 1, 512);
  // The clamp keeps px within the low 16 bits, so sizes cannot run into the character code.
  const uint64_t key = (static_cast<uint64_t>(codepoint) << 16) | static_cast<uint64_t>(px);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Glyph g;
  if (!hasOutlines()) {
    g.advance = px * 0.6f;
    return glyphs_[key] = g;
  }
  auto [face, index] = impl_->Find(codepoint);
  if (!face) {  // no face has it: the first face's missing-glyph box
    face = &impl_->first();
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
      // Cached with its advance alone: text keeps its spacing, but the glyph is not drawn.
      if (!Pack(w, h, ax, ay)) return glyphs_[key] = g;
    }
    std::vector<unsigned char> mono(static_cast<size_t>(w) * h);
    stbtt_MakeGlyphBitmap(info, mono.data(), w, h, w, scale, scale, index);
    // Fetched after Pack, because Grow may have replaced the texture.
    Bitmap& atlas = atlas_->editPixels();
    for (int r = 0; r < h; ++r) {  // stb rows run top-down, the atlas bottom-up
      // Only alpha is written, the atlas being white throughout. For h 10, row 0 lands at ay + 9.
      for (int c = 0; c < w; ++c) atlas.at(ax + c, ay + h - 1 - r)[3] = mono[r * w + c];
    }
    atlas_->MarkChanged();
    g.x = ax;
    g.y = ay;
    g.w = w;
    g.h = h;
    // y counts downwards in stb: a box bottom y1 of 3 lies below the baseline and becomes -3.
    g.offset = {static_cast<float>(x0), static_cast<float>(-y1)};
  }
  return glyphs_[key] = g;
}

}  // namespace eng
