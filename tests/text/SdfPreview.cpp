/*
 * Draws glyph quads into a floating-point RGB picture and saves it, or an atlas, as a PNG. Draw()
 * gets the edge values for the font size, then has ForEachPixel() walk each quad, turn pixel
 * centres into atlas coordinates and pass on the filtered distance. Smoothstep() turns that
 * distance into an alpha for Blend(). The fill pass also records its alpha as coverage, which is
 * what tests read back.
 */
#include "SdfPreview.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace texttest {

namespace {

// Rises smoothly from 0 at edge0 to 1 at edge1, which must differ as their distance is a divisor.
// With edges 0.4 and 0.6, x = 0.45 gives t = 0.25 and a result of about 0.156.
float Smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Bilinear filtering of the atlas at normalised coordinates, as the GPU samples it.
float Sample(const engine::FontAtlas& atlas, float u, float v) {
  // Texel centres lie at half coordinates, hence the 0.5: in an atlas 512 wide, u = 10.5 / 512
  // gives x = 10 and reads texel 10 unmixed.
  const float x = u * atlas.width() - 0.5f, y = v * atlas.height() - 0.5f;
  // x can be as low as -0.5 at the left border. floor() gives -1 and a weight of 0.5, where a
  // plain cast would give 0 and a negative weight.
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0, fy = y - y0;
  const auto texel = [&](int tx, int ty) {
    tx = std::clamp(tx, 0, atlas.width() - 1);
    ty = std::clamp(ty, 0, atlas.height() - 1);
    return atlas.pixels()[static_cast<std::size_t>(ty) * atlas.width() + tx] / 255.0f;
  };
  const float top = texel(x0, y0) * (1 - fx) + texel(x0 + 1, y0) * fx;
  const float bottom = texel(x0, y0 + 1) * (1 - fx) + texel(x0 + 1, y0 + 1) * fx;
  return top * (1 - fy) + bottom * fy;
}

}  // namespace

PreviewImage::PreviewImage(int width, int height, platform::Color background)
    : width_(width),
      height_(height),
      rgb_(static_cast<std::size_t>(width) * height * 3),
      coverage_(static_cast<std::size_t>(width) * height) {
  for (std::size_t i = 0; i < coverage_.size(); ++i) {
    rgb_[i * 3] = background.r;
    rgb_[i * 3 + 1] = background.g;
    rgb_[i * 3 + 2] = background.b;
  }
}

template <typename Shade>
void PreviewImage::ForEachPixel(const engine::FontAtlas& atlas, const engine::GlyphQuad& quad, Shade shade) {
  const platform::Rect& r = quad.screen;
  // Rounds outwards to whole pixels and clips to the picture, which keeps Index() within the
  // buffers.
  const int x0 = std::max(0, static_cast<int>(std::floor(r.xMin()))),
            x1 = std::min(width_, static_cast<int>(std::ceil(r.xMax())));
  const int y0 = std::max(0, static_cast<int>(std::floor(r.yMin()))),
            y1 = std::min(height_, static_cast<int>(std::ceil(r.yMax())));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // t runs down from the quad's top because v does, while screen y runs up. For a quad from y
      // 100 to 120, row 119 gives (120 - 119.5) / 20 = 0.025.
      const float s = (x + 0.5f - r.x) / r.width, t = (r.yMax() - (y + 0.5f)) / r.height;
      // The outward rounding lets in border pixels whose centres are outside the quad; these are
      // dropped.
      if (s < 0 || s > 1 || t < 0 || t > 1) continue;
      const float u = quad.uvTopLeft.x + s * (quad.uvBottomRight.x - quad.uvTopLeft.x);
      const float v = quad.uvTopLeft.y + t * (quad.uvBottomRight.y - quad.uvTopLeft.y);
      shade(x, y, Sample(atlas, u, v));
    }
  }
}

void PreviewImage::Draw(const engine::FontAtlas& atlas, std::span<const engine::GlyphQuad> quads,
                        const engine::TextStyle& style, float fontSize) {
  const engine::SdfShading shading = engine::ShadingFor(atlas.sdf(), fontSize, style.outlineWidth);
  const float w = shading.smoothing;
  if (style.outlineWidth > 0) {
    for (const engine::GlyphQuad& quad : quads) {
      ForEachPixel(atlas, quad, [&](int x, int y, float d) {
        Blend(x, y, style.outlineColor, Smoothstep(shading.outlineEdge - w, shading.outlineEdge + w, d));
      });
    }
  }
  for (const engine::GlyphQuad& quad : quads) {
    ForEachPixel(atlas, quad, [&](int x, int y, float d) {
      const float alpha = Smoothstep(shading.fillEdge - w, shading.fillEdge + w, d);
      Blend(x, y, style.color, alpha);
      // Quads overlap in their padding, so the larger value is kept; otherwise a neighbour's empty
      // margin would erase coverage already recorded. The values also build up over several Draw
      // calls.
      coverage_[Index(x, y)] = std::max(coverage_[Index(x, y)], alpha);
    });
  }
}

// Moves the pixel towards the colour by alpha: from 0.2 towards 1 at 0.5 gives 0.6. The colour's
// own alpha is not used.
void PreviewImage::Blend(int x, int y, const platform::Color& color, float alpha) {
  float* pixel = &rgb_[Index(x, y) * 3];
  pixel[0] += (color.r - pixel[0]) * alpha;
  pixel[1] += (color.g - pixel[1]) * alpha;
  pixel[2] += (color.b - pixel[2]) * alpha;
}

void PreviewImage::WritePng(const std::filesystem::path& path) const {
  std::vector<std::uint8_t> bytes(rgb_.size());
  std::transform(rgb_.begin(), rgb_.end(), bytes.begin(),
                 [](float c) { return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); });
  // The rows are packed without gaps, so the stride is width * 3 bytes. Index() already stores the
  // top row first, the order PNG expects. The writer returns 0 on failure.
  if (stbi_write_png(path.c_str(), width_, height_, 3, bytes.data(), width_ * 3) == 0) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

void WriteAtlasPng(const engine::FontAtlas& atlas, const std::filesystem::path& path) {
  if (stbi_write_png(path.c_str(), atlas.width(), atlas.height(), 1, atlas.pixels().data(), atlas.width()) == 0) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace texttest
