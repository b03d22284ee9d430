// The made-up advertisements the stand-in networks show: a product name, a line of copy, a call
// to action and a palette for the coloured-shape art. Picked by the network's own random source.
#pragma once

#include <array>
#include <string>

#include "platform/math/Math.h"

namespace engine {

struct AdCreative {
  std::string title;
  std::string tagline;
  std::string action;
  platform::Color background;
  platform::Color accent;
  platform::Color shape;
  platform::Color ground;
};

// The catalogue; `index` wraps around.
const AdCreative& CreativeAt(unsigned index);
unsigned CreativeCount();

}  // namespace engine
