/*
 * Answers font lookups from the fontconfig library. The configuration is loaded on the first
 * lookup and shared by later ones. Find describes a regular, upright face of the family, takes
 * fontconfig's best match and accepts it only if the match carries the requested name; `out` stays
 * untouched otherwise.
 */
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/ui/fontFaces.h"

namespace eng {

namespace {

// fontconfig keeps caches until FcFini; freeing them at exit keeps the leak
// checks of sanitizer builds about our own allocations.
FcConfig* LoadedConfig() {
  static FcConfig* config = [] {
    FcConfig* loaded = FcInitLoadConfigAndFonts();
    if (loaded) {
      // atexit takes a plain function pointer, so the lambda captures nothing and gets the
      // configuration back from LoadedConfig, whose static is set by then.
      std::atexit([] {
        FcConfigDestroy(LoadedConfig());
        FcFini();
      });
    }
    return loaded;
  }();
  return config;
}

}  // namespace

bool FontFaces::Find(const std::string& family, FontFace& out) {
  FcConfig* config = LoadedConfig();
  if (!config) return false;
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> want(FcPatternCreate(),
                                                               &FcPatternDestroy);
  FcPatternAddString(want.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(want.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(want.get(), FC_SLANT, FC_SLANT_ROMAN);
  // Both substitutions must come before FcFontMatch, which expects a completed pattern.
  FcConfigSubstitute(config, want.get(), FcMatchPattern);
  FcDefaultSubstitute(want.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> got(
      FcFontMatch(config, want.get(), &result), &FcPatternDestroy);
  if (!got) return false;
  // fontconfig always answers with something; only the family asked for counts.
  bool same = false;
  FcChar8* name = nullptr;
  // A face can carry several family names, so each one is compared.
  for (int i = 0; FcPatternGetString(got.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    same = same || FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0;
  }
  FcChar8* file = nullptr;
  if (!same || FcPatternGetString(got.get(), FC_FILE, 0, &file) != FcResultMatch) return false;
  int index = 0;
  FcPatternGetInteger(got.get(), FC_INDEX, 0, &index);
  // The file string belongs to `got`, so it is copied before the pattern is freed.
  out = {family, reinterpret_cast<const char*>(file), index};
  return true;
}

}  // namespace eng
