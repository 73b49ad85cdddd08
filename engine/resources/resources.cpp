/*
 * Keeps a map from path to builder function and runs the builder each time a template is
 * instantiated.
 */
#include "engine/resources/resources.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace eng {

namespace {
// Being local to the function, the map exists before a static registrar in another source file
// first uses it.
std::map<std::string, Resources::Builder>& Templates() {
  static std::map<std::string, Resources::Builder> t;
  return t;
}
}  // namespace

void Resources::Register(const std::string& path, Builder builder) {
  // Registering a path again replaces its builder.
  Templates()[path] = std::move(builder);
}

bool Resources::Exists(const std::string& path) {
  return Templates().count(path) > 0;
}

std::vector<std::string> Resources::List(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& [path, b] : Templates()) {
    if (path.rfind(prefix, 0) == 0) out.push_back(path);
  }
  return out;
}

Object* Resources::Instantiate(const std::string& path, Object* parent) {
  auto it = Templates().find(path);
  if (it == Templates().end()) {
    Log::Error("template not found: \"" + path + "\"");
    return nullptr;
  }
  return it->second(parent);
}

}  // namespace eng
