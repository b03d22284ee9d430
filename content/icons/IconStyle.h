// The house style of the game's icons: bold shapes in a soft dark outline, each body lit from
// above (a gradient from a lighter to a darker shade of its colour) with a pale crescent along
// its top edge. Drawings are in a 100 x 100 unit square, y down.
#pragma once

#include "platform/render/VectorCanvas.h"
#include "platform/render/VectorShape.h"

namespace content::icons {

inline constexpr float kUnits = 100;

platform::Color Shade(const platform::Color& color, float amount);  // towards black by `amount`
platform::Color Tint(const platform::Color& color, float amount);   // towards white by `amount`

// A body in the house style: outline, lit gradient, top crescent.
void Bold(platform::VectorCanvas& canvas, const platform::VectorShape& shape, const platform::Color& color);
// A detail laid on a body (facets, keyholes, emboss), flat and without outline.
void Detail(platform::VectorCanvas& canvas, const platform::VectorShape& shape, const platform::Color& color);

}  // namespace content::icons
