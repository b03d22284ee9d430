// The house style of the game's icons: bold shapes in a soft dark outline, each body lit from
// above (a gradient from a lighter to a darker shade of its colour) with a pale crescent along
// its top edge. Drawings are in a 100 x 100 unit square, y down.
#pragma once

#include <vector>

#include "platform/render/VectorCanvas.h"
#include "platform/render/VectorShape.h"

namespace content::icons {

inline constexpr float kUnits = 100;
inline constexpr platform::Vec2 kMiddle{kUnits / 2, kUnits / 2};

platform::Color Shade(const platform::Color& color, float amount);  // towards black by `amount`
platform::Color Tint(const platform::Color& color, float amount);   // towards white by `amount`

// A body in the house style: outline, lit gradient, top crescent.
void Bold(platform::VectorCanvas& canvas, const platform::VectorShape& shape, const platform::Color& color);
// Points along a circular arc, angles in degrees clockwise from straight up.
std::vector<platform::Vec2> Arc(platform::Vec2 centre, float radius, float fromDegrees, float toDegrees,
                                int steps = 24);
// A detail laid on a body (facets, keyholes, emboss), flat and without outline.
void Detail(platform::VectorCanvas& canvas, const platform::VectorShape& shape, const platform::Color& color);

}  // namespace content::icons
