// Draws laid-out text on the CPU the way the UI shader is meant to (outlines of all glyphs
// first, then fills, so an outline never covers a neighbour's fill), to write pictures of the
// atlas and of sample captions that a person can look at.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/render/text/FontAtlas.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextStyle.h"

namespace texttest {

class PreviewImage {
 public:
  PreviewImage(int width, int height, platform::Color background);

  // Screen coordinates: y up from the bottom row.
  void Draw(const engine::FontAtlas& atlas, std::span<const engine::GlyphQuad> quads, const engine::TextStyle& style,
            float fontSize);
  // How much of the text's fill covers the pixel, 0..1, from the last Draw calls.
  float Coverage(int x, int y) const { return coverage_[Index(x, y)]; }
  platform::Color Pixel(int x, int y) const {
    const float* p = &rgb_[Index(x, y) * 3];
    return {p[0], p[1], p[2], 1};
  }
  int width() const { return width_; }
  int height() const { return height_; }
  void WritePng(const std::filesystem::path& path) const;

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(height_ - 1 - y) * width_ + x; }
  template <typename Shade>
  void ForEachPixel(const engine::FontAtlas& atlas, const engine::GlyphQuad& quad, Shade shade);
  void Blend(int x, int y, const platform::Color& color, float alpha);

  int width_;
  int height_;
  std::vector<float> rgb_;
  std::vector<float> coverage_;
};

void WriteAtlasPng(const engine::FontAtlas& atlas, const std::filesystem::path& path);

}  // namespace texttest
