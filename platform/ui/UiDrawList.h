// What the canvases draw this frame, in drawing order (back to front), for the renderer: each
// graphic with its corners in screen pixels, its final colour and the pixel rectangle it is
// clipped to. The list is rebuilt in place each frame.
#pragma once

#include <array>
#include <vector>

#include "platform/math/Rect.h"

namespace platform {

class Image;
class Text;

struct UiDrawItem {
  const Image* image = nullptr;  // exactly one of image and text is set
  const Text* text = nullptr;
  std::array<Vec2, 4> corners{};  // lower-left, upper-left, upper-right, lower-right
  Color color;                    // color x tint x canvas-group alpha
  float scale = 1;                // pixels per canvas unit (font sizes, radii, outlines)
  bool clipped = false;
  Rect clip;  // when clipped: draw only inside this pixel rectangle
};

using UiDrawList = std::vector<UiDrawItem>;

}  // namespace platform
