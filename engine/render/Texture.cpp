/*
 * Makes one-pixel textures from a colour and reads stored pixels back as floats, with four bytes
 * per pixel in red, green, blue, alpha order.
 */
#include "platform/render/Texture.h"

#include <algorithm>

namespace platform {
namespace {

std::uint8_t ToByte(float channel) {
  // The cast truncates, so the added half rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Texture Texture::SolidColor(const Color& color, std::string name) {
  Texture texture;
  texture.name = std::move(name);
  texture.width = 1;
  texture.height = 1;
  texture.pixels = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  return texture;
}

Color Texture::GetPixel(int x, int y) const {
  // Too little pixel data gives the clear colour, which keeps the index below in range.
  if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height * 4) return Color::Clear();
  x = std::clamp(x, 0, width - 1);
  y = std::clamp(y, 0, height - 1);
  const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace platform
