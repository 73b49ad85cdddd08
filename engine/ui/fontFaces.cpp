#include "engine/ui/fontFaces.h"

namespace eng {

std::vector<FontFamilies> FontFaces::Wanted(const std::string& language) {
  const FontFamilies latin{{"DejaVu Sans"}, false};
  // Japanese and Chinese share code points whose shapes differ: each gets
  // the Noto face drawn in its own forms.
  const std::string noto = language == "zh" ? "Noto Sans CJK SC" : "Noto Sans CJK JP";
  const FontFamilies cjk{{noto, "Droid Sans Fallback"}, true};
  if (language == "ja" || language == "zh") return {cjk, latin};
  return {latin, cjk};
}

}  // namespace eng
