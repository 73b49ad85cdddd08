/*
 * Compiles both stages of a ShaderSource, links them and holds the resulting program for drawing.
 * Build swaps the new program in after a successful link, so a failed rebuild leaves the earlier
 * one usable. Uniform answers from a name-to-location cache that Build empties, so Build has to
 * succeed before locations mean anything.
 */
#include "engine/render/glProgram.h"

#include <vector>

namespace eng {

namespace {

// Returns 0 on failure, with the driver's message in `log`, which must not be null.
GLuint CompileStage(GLenum type, const std::string& text, std::string* log) {
  GLuint s = glCreateShader(type);
  const char* src = text.c_str();
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // At least one zeroed char, so an empty log still reads as a valid C string.
    std::vector<char> buf(len > 0 ? len : 1);
    glGetShaderInfoLog(s, static_cast<GLsizei>(buf.size()), nullptr, buf.data());
    *log = buf.data();
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const ShaderSource& source, ShaderDialect dialect, std::string* error) {
  const char* dialectName = dialect == ShaderDialect::webGL2 ? "GLSL ES 3.00" : "GLSL 3.30";
  std::string log;
  GLuint vs = CompileStage(GL_VERTEX_SHADER,
                           ComposeShader(source.vertex, ShaderStage::vertex, dialect), &log);
  if (!vs) {
    if (error)
      *error = std::string("shader ") + source.name + " (" + dialectName + ", vertex): " + log;
    return false;
  }
  GLuint fs = CompileStage(GL_FRAGMENT_SHADER,
                           ComposeShader(source.fragment, ShaderStage::fragment, dialect), &log);
  if (!fs) {
    glDeleteShader(vs);
    if (error) {
      *error = std::string("shader ") + source.name + " (" + dialectName + ", fragment): " + log;
    }
    return false;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // The linked program keeps its own code, so the shader objects are marked for deletion whether
  // or not linking worked.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char buf[2048] = {};
    glGetProgramInfoLog(p, sizeof buf, nullptr, buf);
    glDeleteProgram(p);
    if (error)
      *error = std::string("shader ") + source.name + " (" + dialectName + ", link): " + buf;
    return false;
  }
  if (id_) glDeleteProgram(id_);
  id_ = p;
  // Locations belong to one linked program, so the cached ones end with the old program.
  uniforms_.clear();
  return true;
}

GLint GlProgram::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  const GLint loc = glGetUniformLocation(id_, name);
  // A missing uniform's -1 is cached too; glUniform calls ignore that location.
  uniforms_.emplace(name, loc);
  return loc;
}

}  // namespace eng
