// How a piece of UI text looks and sits in its rectangle: the value a UI text component maps
// its fields onto. Sizes are pixels per em; the outline width is in screen pixels.
#pragma once

#include <optional>

#include "platform/math/Math.h"

namespace engine {

enum class FontWeight { Regular, Bold };
enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// Best fit: the largest size in [minSize, maxSize] at which the text fits its rectangle
// (whole words per line when wrapping); minSize when none does.
struct FitRange {
  float minSize = 10;
  float maxSize = 64;
};

struct TextStyle {
  FontWeight font = FontWeight::Regular;
  float size = 32;
  platform::Color color = platform::Color::White();
  platform::Color outlineColor = platform::Color::Black();
  float outlineWidth = 0;
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Top;
  bool wrap = false;
  // Multiplies the font's own distance between baselines.
  float lineSpacing = 1;
  // When set, size is ignored.
  std::optional<FitRange> bestFit;
};

}  // namespace engine
