// A linked GL shader program built from a ShaderSource in one dialect, with
// its uniform locations looked up once.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/gl.h"
#include "engine/render/shaders/shaderSource.h"

namespace eng {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // False with the compiler's or linker's message (naming the shader).
  bool Build(const ShaderSource& source, ShaderDialect dialect, std::string* error);
  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name);
  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace eng
