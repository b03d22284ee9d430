/*
 * Turns GLSL source pieces into a linked program object and owns it until destruction. The
 * constructor compiles the vertex stage, then the fragment stage, then links them; a failure at
 * any step frees the GL objects made so far and throws with the log text. BindBlock and SetSampler
 * look names up in the finished program and quietly skip those it lacks.
 */
#include "engine/render/gl/GlProgram.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // The reported length counts the terminating NUL and is 0 when there is no log, so at least one
  // byte is kept for the call to write into.
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, log.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, log.data());
  }
  return log;
}

GLuint Compile(GLenum stage, std::initializer_list<std::string_view> pieces) {
  std::vector<const GLchar*> texts;
  std::vector<GLint> lengths;
  for (std::string_view piece : pieces) {
    texts.push_back(piece.data());
    // A string_view need not end in a NUL, so the lengths are passed explicitly; GL then joins the
    // pieces in order as one source.
    lengths.push_back(static_cast<GLint>(piece.size()));
  }
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, static_cast<GLsizei>(texts.size()), texts.data(), lengths.data());
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  const std::string log = InfoLog(shader, false);
  glDeleteShader(shader);
  throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log);
}

}  // namespace

GlProgram::GlProgram(std::initializer_list<std::string_view> vertex, std::initializer_list<std::string_view> fragment) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
  GLuint fs = 0;
  try {
    fs = Compile(GL_FRAGMENT_SHADER, fragment);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the vertex shader has to be freed
    // here.
    glDeleteShader(vs);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // An attached shader is only marked for deletion, and goes away together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return;
  const std::string log = InfoLog(program_, true);
  glDeleteProgram(program_);
  throw std::runtime_error("program link: " + log);
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

void GlProgram::BindBlock(const char* name, GLuint binding) const {
  const GLuint index = glGetUniformBlockIndex(program_, name);
  if (index != GL_INVALID_INDEX) glUniformBlockBinding(program_, index, binding);
}

void GlProgram::SetSampler(const char* name, int unit) const {
  const GLint location = Uniform(name);
  if (location >= 0) glUniform1i(location, unit);
}

}  // namespace engine
