// How each icon of the atlas is drawn: a function per sprite id that paints it in the house
// style (IconStyle.h) into the 100 x 100 unit frame, from its base colour in sprites.json.
#pragma once

#include <span>
#include <string_view>

#include "platform/render/VectorCanvas.h"

namespace content::icons {

struct IconDrawing {
  std::string_view id;
  void (*draw)(platform::VectorCanvas& canvas, const platform::Color& color);
};

std::span<const IconDrawing> IconDrawings();

}  // namespace content::icons
