// A picture of what the renderer drew: the framebuffer read back with glReadPixels (before the
// buffers are swapped), kept as RGBA8 rows from the top of the screen down, as PNG files store
// them. Pixel lookups use screen coordinates (origin at the lower-left, as Camera's are).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace engine {

class Screenshot {
 public:
  // The current framebuffer's lower-left width x height pixels (the back buffer when the
  // context is double-buffered).
  static Screenshot Capture(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& rgba() const { return rgba_; }
  // (x, y) in pixels from the lower-left corner, clamped to the picture.
  platform::Color Pixel(int x, int y) const;
  // The mean colour of the square of side 2 * radius + 1 around (x, y).
  platform::Color Average(int x, int y, int radius) const;

  // False when the file cannot be written.
  bool WritePng(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> rgba_;  // top row first
};

}  // namespace engine
