/*
 * Reads the default framebuffer into memory once, then answers look-ups and writes files from that
 * copy without GL. Capture flips the rows, so Pixel flips y back, and Average goes through Pixel
 * and shares its clamping.
 */
#include "engine/render/gl/Screenshot.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

Screenshot Screenshot::Capture(int width, int height) {
  Screenshot shot;
  shot.width_ = std::max(0, width);
  shot.height_ = std::max(0, height);
  const std::size_t row = static_cast<std::size_t>(shot.width_) * 4;
  std::vector<std::uint8_t> bottomUp(row * shot.height_);
  GLint doubleBuffered = 1;
  glGetIntegerv(GL_DOUBLEBUFFER, &doubleBuffered);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(doubleBuffered ? GL_BACK : GL_FRONT);
  // Rows arrive without padding, as the row size used in the copy below assumes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, shot.width_, shot.height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  // OpenGL returns the bottom row first; pictures are stored top row first.
  shot.rgba_.resize(bottomUp.size());
  for (int y = 0; y < shot.height_; ++y) {
    std::memcpy(&shot.rgba_[row * y], &bottomUp[row * (shot.height_ - 1 - y)], row);
  }
  return shot;
}

platform::Color Screenshot::Pixel(int x, int y) const {
  // An empty picture has no pixel to clamp to, and std::clamp needs its low bound no higher than
  // its high one.
  if (width_ <= 0 || height_ <= 0) return platform::Color::Clear();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // In a picture 100 high, y = 0 reads stored row 99.
  const std::uint8_t* p = &rgba_[(static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

platform::Color Screenshot::Average(int x, int y, int radius) const {
  platform::Vec4 sum(0);
  int count = 0;
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      // Past an edge the border pixels are counted again.
      const platform::Color c = Pixel(x + dx, y + dy);
      sum += platform::Vec4(c.r, c.g, c.b, c.a);
      ++count;
    }
  }
  // A negative radius visits no pixel, so the max avoids dividing by zero and the result is all
  // zeros.
  sum /= static_cast<float>(std::max(count, 1));
  return {sum.x, sum.y, sum.z, sum.w};
}

bool Screenshot::WritePng(const std::string& path) const {
  if (width_ <= 0 || height_ <= 0) return false;
  return stbi_write_png(path.c_str(), width_, height_, 4, rgba_.data(), width_ * 4) != 0;
}

}  // namespace engine
