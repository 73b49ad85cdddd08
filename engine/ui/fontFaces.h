// Where the faces of the game's text come from. Each language wants groups
// of font families, tried in order within a group (the CJK faces: Noto Sans
// CJK in the language's own forms where installed, then Droid Sans Fallback;
// the Latin face: DejaVu Sans). The desktop asks fontconfig; the browser
// build looks at the files it preloads.
#pragma once

#include <string>
#include <vector>

namespace eng {

struct FontFace {
  std::string family;
  std::string file;
  int index = 0;  // of the face in a collection (.ttc)
};

struct FontFamilies {
  std::vector<std::string> families;  // tried in order; every one found is used
  bool cjk = false;                   // CJK punctuation and full-width forms come from here
};

class FontFaces {
 public:
  // "ja", "zh" or anything else (Latin first), in the order glyphs are looked up.
  static std::vector<FontFamilies> Wanted(const std::string& language);
  // The regular face of `family`; false when it is not installed.
  static bool Find(const std::string& family, FontFace& out);
};

}  // namespace eng
