/*
 * Looks up compiled-in files by scanning a table that ends at the first entry with a null path.
 */
#include "engine/resources/embedded.h"

#include <algorithm>

// Provided by the generated content table; programs without content see none.
extern "C" __attribute__((weak)) const eng::EmbeddedFile* kolu_embedded_files();

namespace eng {

namespace {
const EmbeddedFile* Table() {
  static const EmbeddedFile empty{nullptr, nullptr, 0};
  // A weak symbol that nothing defines has a null address, so the test must come before the call.
  return kolu_embedded_files ? kolu_embedded_files() : &empty;
}
}  // namespace

const EmbeddedFile* Embedded::Find(std::string_view path) {
  for (const EmbeddedFile* f = Table(); f->path; ++f) {
    if (path == f->path) return f;
  }
  return nullptr;
}

std::vector<std::string> Embedded::List(std::string_view prefix) {
  std::vector<std::string> out;
  for (const EmbeddedFile* f = Table(); f->path; ++f) {
    if (std::string_view(f->path).starts_with(prefix)) out.emplace_back(f->path);
  }
  // The table's own order is not relied on.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace eng
