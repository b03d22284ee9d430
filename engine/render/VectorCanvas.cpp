/*
 * Rasterises distance-based shapes into a float canvas and converts the result to an 8-bit
 * texture. SetFrame fixes how shape units map to pixels and where drawing is clipped; Fill then
 * turns each pixel's distance from the outline into coverage and blends the paint over what is
 * already there, so later fills lie on top. The canvas holds premultiplied colour, which ToTexture
 * divides back out.
 */
#include "platform/render/VectorCanvas.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Color VectorPaint::At(float y) const {
  // Equal ends would divide by zero below. Otherwise, with topY 10 and bottomY 20, y 12.5 lies a
  // quarter of the way from top to bottom.
  if (bottomY == topY) return top;
  return Lerp(top, bottom, std::clamp((y - topY) / (bottomY - topY), 0.0f, 1.0f));
}

VectorCanvas::VectorCanvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * height_, Vec4(0)),
      clipMax_(static_cast<float>(width_), static_cast<float>(height_)) {}

void VectorCanvas::SetFrame(Vec2 origin, float pixelsPerUnit, Vec2 clipMin, Vec2 clipMax) {
  origin_ = origin;
  scale_ = pixelsPerUnit;
  // Holding the clip rectangle inside the canvas is what keeps the pixel indices in Fill within
  // range.
  clipMin_ = glm::max(clipMin, Vec2(0));
  clipMax_ = glm::min(clipMax, Vec2(static_cast<float>(width_), static_cast<float>(height_)));
}

void VectorCanvas::Fill(const VectorShape& shape, const VectorPaint& paint) {
  // The extra pixel on each side leaves room for the soft edge, which reaches half a pixel beyond
  // the outline.
  const Vec2 low = glm::max(origin_ + shape.min() * scale_ - 1.0f, clipMin_);
  const Vec2 high = glm::min(origin_ + shape.max() * scale_ + 1.0f, clipMax_);
  const int x0 = static_cast<int>(std::floor(low.x)), x1 = static_cast<int>(std::ceil(high.x));
  const int y0 = static_cast<int>(std::floor(low.y)), y1 = static_cast<int>(std::ceil(high.y));
  const auto blend = [&](int x, int y, const Vec2& point, float coverage) {
    const Color c = paint.At(point.y);
    const float alpha = c.a * coverage;
    Vec4& dst = pixels_[static_cast<std::size_t>(y) * width_ + x];
    // Premultiplied source-over: opaque red at half coverage on an empty pixel leaves (0.5, 0, 0,
    // 0.5).
    dst = Vec4(c.r * alpha, c.g * alpha, c.b * alpha, alpha) + dst * (1.0f - alpha);
  };
  const auto unitsAt = [&](float x, float y) { return (Vec2(x, y) - origin_) / scale_; };
  // A distance never changes faster than the distance moved, so a block whose middle lies
  // further from the edge than the block's half diagonal is wholly inside or wholly outside.
  constexpr int kBlock = 8;
  // In pixels: 4 * 1.414 + 0.5 is about 6.16, the last half being the width of the soft edge on
  // either side of the outline.
  const float reach = static_cast<float>(kBlock) * 0.5f * std::sqrt(2.0f) + 0.5f;
  for (int by = y0; by < y1; by += kBlock) {
    for (int bx = x0; bx < x1; bx += kBlock) {
      const int ex = std::min(bx + kBlock, x1), ey = std::min(by + kBlock, y1);
      const float middle =
          shape.DistanceAt(unitsAt(static_cast<float>(bx + ex) * 0.5f, static_cast<float>(by + ey) * 0.5f)) * scale_;
      if (middle > reach) continue;
      // Blocks wholly inside get full coverage without measuring a distance for each pixel.
      const bool inside = middle < -reach;
      for (int y = by; y < ey; ++y) {
        for (int x = bx; x < ex; ++x) {
          const Vec2 point = unitsAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
          // An outline through the pixel's centre gives 0.5, one a quarter pixel further out gives
          // 0.75, and a centre half a pixel outside gives 0.
          const float coverage = inside ? 1.0f : std::clamp(0.5f - shape.DistanceAt(point) * scale_, 0.0f, 1.0f);
          if (coverage > 0) blend(x, y, point, coverage);
        }
      }
    }
  }
}

Texture VectorCanvas::ToTexture(std::string name) const {
  Texture texture;
  texture.name = std::move(name);
  texture.width = width_;
  texture.height = height_;
  texture.wrapMode = TextureWrapMode::Clamp;
  texture.pixels.resize(static_cast<std::size_t>(width_) * height_ * 4);
  for (int y = 0; y < height_; ++y) {
    const int row = height_ - 1 - y;  // textures run bottom to top
    for (int x = 0; x < width_; ++x) {
      const Vec4 p = pixels_[static_cast<std::size_t>(y) * width_ + x];
      // An untouched pixel has zero alpha; the zero factor leaves it black instead of dividing by
      // zero.
      const float un = p.w > 0 ? 1.0f / p.w : 0.0f;
      std::uint8_t* out = &texture.pixels[(static_cast<std::size_t>(row) * width_ + x) * 4];
      out[0] = ToByte(p.x * un);
      out[1] = ToByte(p.y * un);
      out[2] = ToByte(p.z * un);
      out[3] = ToByte(p.w);
    }
  }
  return texture;
}

}  // namespace platform
