// An RGBA8 image that materials sample. Rows run from the bottom of the image to its top, as
// texture coordinates do. Textures are immutable once built and shared between materials.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

enum class TextureWrapMode { Repeat, Clamp };

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  bool linearFiltering = true;

  static Texture SolidColor(const Color& color, std::string name = "Solid");
  Color GetPixel(int x, int y) const;
};

}  // namespace platform
