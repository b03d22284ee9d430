// The features that make each bow look like its name, added to a built bow model: feathers on the
// limbs, spider legs from the riser, armour plates, blade fins, fangs and scythes at the tips,
// scales, lightning bolts, interlocked rings, a round emblem and cord wraps. bows.json lists each
// bow's features by name.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/render/Material.h"

namespace platform {
class Transform;
class World;
}  // namespace platform

namespace content {

enum class BowFeature { Wraps, Feathers, Legs, Hourglass, Armour, Blade, Scythe, Bolts, Emblem, Rings, Fangs, Scales };

inline constexpr std::string_view kBowFeatureNames[] = {"wraps",  "feathers", "legs",   "hourglass",
                                                        "armour", "blade",    "scythe", "bolts",
                                                        "emblem", "rings",    "fangs",  "scales"};

// What a feature hangs on: the bow's root, each limb's two segment pivots and its tip (the upper
// limb first; a segment runs along its pivot's +y for the upper limb, -y for the lower, and +z
// faces the target), and the materials to draw with.
struct BowFrame {
  platform::Transform* bow = nullptr;
  std::array<std::array<platform::Transform*, 2>, 2> segments{};
  std::array<platform::Transform*, 2> tips{};
  float segment = 0.3f;  // length
  float thickness = 0.05f;
  std::shared_ptr<platform::Material> limb;
  std::shared_ptr<platform::Material> trim;
  std::shared_ptr<platform::Material> accent;  // glows where the bow does
};

void AddBowFeature(platform::World& world, BowFeature feature, const BowFrame& frame);

}  // namespace content
