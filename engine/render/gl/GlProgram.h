// A linked GLSL program built from a vertex and a fragment shader, each given as pieces that are
// joined in order (a shared prelude, then the stage's own code). Failing to compile or link
// throws with the driver's log, since a renderer without its shaders cannot draw anything.
#pragma once

#include <epoxy/gl.h>

#include <initializer_list>
#include <string_view>

#include "platform/math/Math.h"

namespace engine {

class GlProgram {
 public:
  GlProgram(std::initializer_list<std::string_view> vertex, std::initializer_list<std::string_view> fragment);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(program_); }
  GLuint name() const { return program_; }
  // -1 when the program has no such uniform (the driver may drop unused ones).
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
  // Binds a uniform block of the program to a binding point, if the program uses it.
  void BindBlock(const char* name, GLuint binding) const;
  // Points a sampler uniform at a texture unit (the program must be in use).
  void SetSampler(const char* name, int unit) const;

 private:
  GLuint program_ = 0;
};

}  // namespace engine
