// A vertex buffer refilled from a CPU vector every frame. Each fill takes fresh storage, so the
// upload does not wait for draws still reading the last one; the storage is sized to the largest
// capacity the vector has had, so a steady frame asks the driver for the same size again.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/gl/GlHandle.h"

namespace engine {

class GlStreamBuffer {
 public:
  GlStreamBuffer() : buffer_(GlBuffer::Make()) {}

  GLuint get() const { return buffer_.get(); }

  // Binds the buffer to GL_ARRAY_BUFFER and fills it with `items`.
  template <typename T>
  void Fill(const std::vector<T>& items) {
    Fill(items.data(), items.size() * sizeof(T), items.capacity() * sizeof(T));
  }

 private:
  void Fill(const void* data, std::size_t bytes, std::size_t reserveBytes);

  GlBuffer buffer_;
  std::size_t capacityBytes_ = 0;
};

}  // namespace engine
