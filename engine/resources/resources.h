// Object templates by resource path ("block/gimmick/block_elevator"): C++
// builder functions that create a fresh tree under a parent.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Object;

class Resources {
 public:
  // Builds the template's tree under `parent` and returns its root.
  using Builder = std::function<Object*(Object* parent)>;

  static void Register(const std::string& path, Builder builder);
  static bool Exists(const std::string& path);
  static std::vector<std::string> List(const std::string& prefix = "");
  // A fresh copy of the template, or nullptr (and an error line) when unknown.
  static Object* Instantiate(const std::string& path, Object* parent = nullptr);
};

// Registers a template at static-initialisation time:
//   static eng::TemplateRegistrar reg("block/gimmick/block_key", BuildKey);
struct TemplateRegistrar {
  TemplateRegistrar(const std::string& path, Resources::Builder builder) {
    Resources::Register(path, std::move(builder));
  }
};

}  // namespace eng
