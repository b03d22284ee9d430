/*
 * Holds the fixed list of made-up advertisements and hands out references into it by index.
 */
#include "engine/sdk/ads/AdCreative.h"

#include <vector>

namespace engine {

namespace {

const std::vector<AdCreative>& Catalogue() {
  using platform::Color;
  // Built on the first call and not changed after, so references and pointers to an entry stay
  // valid while the program runs.
  static const std::vector<AdCreative> creatives = {
      {"Skyline Tea", "Brew a calm moment in every cup.", "Shop now", Color::Hex(0xfdf1e3), Color::Hex(0xe0703b),
       Color::Hex(0xf5b841), Color::Hex(0x3f7d58)},
      {"Pebble Run", "The tiny marathon that fits your thumb.", "Play free", Color::Hex(0xe6f2ff), Color::Hex(0x2f6fd6),
       Color::Hex(0xff8a5b), Color::Hex(0x24478f)},
      {"Nimbus Notes", "Ideas that float until you need them.", "Install", Color::Hex(0xf1ecff), Color::Hex(0x6c4ad1),
       Color::Hex(0xffffff), Color::Hex(0x9d8df1)},
      {"Harbor Bikes", "Ride the coast on two quiet wheels.", "Book a ride", Color::Hex(0xe8f7f3), Color::Hex(0x11897a),
       Color::Hex(0xffc857), Color::Hex(0x1b4d5c)},
  };
  return creatives;
}

}  // namespace

// With four entries, index 5 wraps to 1, Pebble Run; the list must not be empty, as the modulo
// would divide by zero.
const AdCreative& CreativeAt(unsigned index) { return Catalogue()[index % Catalogue().size()]; }

unsigned CreativeCount() { return static_cast<unsigned>(Catalogue().size()); }

}  // namespace engine
