// Paints VectorShapes into an RGBA picture, each pixel covered by the share of it inside the
// shape (anti-aliased edges), blended over what is there. A frame maps shape units to pixels, so
// a drawing written once in its own units lands in any cell of an atlas at any size.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Texture.h"
#include "platform/render/VectorShape.h"

namespace platform {

// A colour, or a vertical blend from `top` at y = topY to `bottom` at y = bottomY (shape units).
struct VectorPaint {
  Color top = Color::White();
  Color bottom = Color::White();
  float topY = 0;
  float bottomY = 0;

  static VectorPaint Solid(const Color& color) { return {color, color, 0, 0}; }
  static VectorPaint Vertical(const Color& top, const Color& bottom, float topY, float bottomY) {
    return {top, bottom, topY, bottomY};
  }
  Color At(float y) const;
};

class VectorCanvas {
 public:
  VectorCanvas(int width, int height);

  // Shape point (0, 0) lands on `origin` (pixels from the picture's top-left corner), one unit
  // spanning `pixelsPerUnit` pixels. Painting stays inside the clip box (pixels, top-left origin).
  void SetFrame(Vec2 origin, float pixelsPerUnit, Vec2 clipMin, Vec2 clipMax);
  void Fill(const VectorShape& shape, const VectorPaint& paint);

  int width() const { return width_; }
  int height() const { return height_; }
  // The picture as a texture (rows bottom to top, straight alpha), clamped at its edges.
  Texture ToTexture(std::string name) const;

 private:
  int width_;
  int height_;
  std::vector<Vec4> pixels_;  // premultiplied, rows top to bottom
  Vec2 origin_{0, 0};
  float scale_ = 1;
  Vec2 clipMin_{0, 0};
  Vec2 clipMax_;
};

}  // namespace platform
