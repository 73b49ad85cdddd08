// Shader bodies written once; ComposeShader prefixes the header of a dialect
// (desktop GL 3.3 core or WebGL2's GLSL ES 3.00).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class ShaderDialect { desktopGL33, webGL2 };
enum class ShaderStage { vertex, fragment };

struct ShaderSource {
  const char* name;
  const char* vertex;
  const char* fragment;

  // Every shader of the engine.
  static const std::vector<ShaderSource>& All();
  // By name; a missing name is a programming error and aborts.
  static const ShaderSource& Get(std::string_view name);
  // By name; nullptr when there is none (names from content).
  static const ShaderSource* Find(std::string_view name);
};

std::string ComposeShader(std::string_view body, ShaderStage stage, ShaderDialect dialect);

}  // namespace eng
