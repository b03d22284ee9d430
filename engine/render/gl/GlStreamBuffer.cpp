/*
 * capacityBytes_ only rises: each fill reallocates at the largest reserve yet passed, then writes
 * its bytes at the front and leaves the rest undefined.
 */
#include "engine/render/gl/GlStreamBuffer.h"

#include <algorithm>

namespace engine {

void GlStreamBuffer::Fill(const void* data, std::size_t bytes, std::size_t reserveBytes) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
  capacityBytes_ = std::max(capacityBytes_, reserveBytes);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacityBytes_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine
