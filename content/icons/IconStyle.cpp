#include "content/icons/IconStyle.h"

#include <cmath>

namespace content::icons {
namespace {

using platform::Color;
using platform::VectorPaint;

constexpr float kOutline = 4.5f;   // units of the dark rim around a body
constexpr float kSoftEdge = 2.5f;  // a fainter band beyond it, which softens the rim
constexpr float kSoftAlpha = 0.35f;
constexpr float kRimShade = 0.62f;
constexpr float kLitTop = 0.28f;      // how much lighter the top of a body is
constexpr float kShadedFoot = 0.18f;  // how much darker its foot is
constexpr float kCrescentInset = 3;
constexpr float kCrescentDrop = 0.22f;  // the crescent's depth, as a share of the body's height
constexpr float kCrescentAlpha = 0.42f;

}  // namespace

Color Shade(const Color& color, float amount) {
  return platform::Lerp(color, Color::Black().WithAlpha(color.a), amount);
}
Color Tint(const Color& color, float amount) {
  return platform::Lerp(color, Color::White().WithAlpha(color.a), amount);
}

void Bold(platform::VectorCanvas& canvas, const platform::VectorShape& shape, const Color& color) {
  const Color rim = Shade(color, kRimShade);
  canvas.Fill(shape.Grown(kOutline + kSoftEdge), VectorPaint::Solid(rim.WithAlpha(kSoftAlpha)));
  canvas.Fill(shape.Grown(kOutline), VectorPaint::Solid(rim));
  const float top = shape.min().y;
  const float bottom = shape.max().y;
  canvas.Fill(shape, VectorPaint::Vertical(Tint(color, kLitTop), Shade(color, kShadedFoot), top, bottom));
  const platform::VectorShape inner = shape.Grown(-kCrescentInset);
  const platform::VectorShape crescent = inner.Minus(inner.Shifted({0, (bottom - top) * kCrescentDrop}));
  canvas.Fill(crescent, VectorPaint::Vertical(Color::White().WithAlpha(kCrescentAlpha), Color::White().WithAlpha(0.1f),
                                              top, top + (bottom - top) * kCrescentDrop));
}

std::vector<platform::Vec2> Arc(platform::Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
  std::vector<platform::Vec2> result;
  for (int i = 0; i <= steps; ++i) {
    const float angle = glm::radians(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / steps);
    result.emplace_back(centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle));
  }
  return result;
}

void Detail(platform::VectorCanvas& canvas, const platform::VectorShape& shape, const Color& color) {
  canvas.Fill(shape, VectorPaint::Solid(color));
}

}  // namespace content::icons
