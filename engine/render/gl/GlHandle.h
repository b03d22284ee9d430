// Owning handles for OpenGL object names (buffers, vertex arrays, textures, framebuffers):
// move-only, deleted with their owner. They need the context current when created and freed.
#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace engine {

enum class GlKind { Buffer, VertexArray, Texture, Framebuffer };

// The kind is part of the type, so a buffer handle can't be passed where a texture handle is
// wanted. Name 0 marks an empty handle, and a moved-from one is left at 0 so that each name is
// deleted once.
template <GlKind kKind>
class GlHandle {
 public:
  GlHandle() = default;
  ~GlHandle() { Release(); }
  GlHandle(GlHandle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlHandle& operator=(GlHandle&& other) noexcept {
    // Without this test, moving a handle onto itself would delete its object and leave it empty.
    if (this != &other) {
      Release();
      name_ = std::exchange(other.name_, 0);
    }
    return *this;
  }
  GlHandle(const GlHandle&) = delete;
  GlHandle& operator=(const GlHandle&) = delete;

  static GlHandle Make() {
    GlHandle handle;
    switch (kKind) {
      case GlKind::Buffer: glGenBuffers(1, &handle.name_); break;
      case GlKind::VertexArray: glGenVertexArrays(1, &handle.name_); break;
      case GlKind::Texture: glGenTextures(1, &handle.name_); break;
      case GlKind::Framebuffer: glGenFramebuffers(1, &handle.name_); break;
    }
    return handle;
  }

  // Lends the name; the handle still owns it and will delete it.
  GLuint get() const { return name_; }
  explicit operator bool() const { return name_ != 0; }

 private:
  void Release() {
    // An empty handle makes no GL call, so it can be destroyed even without a current context.
    if (name_ == 0) return;
    switch (kKind) {
      case GlKind::Buffer: glDeleteBuffers(1, &name_); break;
      case GlKind::VertexArray: glDeleteVertexArrays(1, &name_); break;
      case GlKind::Texture: glDeleteTextures(1, &name_); break;
      case GlKind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
    }
    name_ = 0;
  }

  GLuint name_ = 0;
};

using GlBuffer = GlHandle<GlKind::Buffer>;
using GlVertexArray = GlHandle<GlKind::VertexArray>;
using GlTexture = GlHandle<GlKind::Texture>;
using GlFramebuffer = GlHandle<GlKind::Framebuffer>;

}  // namespace engine
