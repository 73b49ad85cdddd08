#include <sys/stat.h>

#include <map>

#include "engine/ui/fontFaces.h"

namespace eng {

// The faces the page preloads, at the paths they have on the build machine
// (web/CMakeLists.txt).
bool FontFaces::Find(const std::string& family, FontFace& out) {
  static const std::map<std::string, std::string> preloaded = {
      {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
      {"Droid Sans Fallback", "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"}};
  auto it = preloaded.find(family);
  struct stat st {};
  if (it == preloaded.end() || stat(it->second.c_str(), &st) != 0) return false;
  out = {family, it->second, 0};
  return true;
}

}  // namespace eng
