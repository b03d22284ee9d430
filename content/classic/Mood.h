// A 3D scene's lighting mood and its sky: the sky gradient, ambient light, fog and the sun that
// throws the shadows, plus the sky's dressing (cloud banks and a sun disc with its halo, drawn
// without light far beyond the play space). The classic environments and the clash arenas share it.
#pragma once

#include <span>

#include "platform/math/Math.h"

namespace platform {
class Light;
class Transform;
class World;
}  // namespace platform

namespace content {

struct Mood {
  platform::Color top;
  platform::Color horizon;
  platform::Color bottom;
  platform::Color ambient;
  platform::Color fog;
  float fogStart;
  float fogEnd;
  platform::Color sun;
  float sunIntensity;
  platform::Vec3 sunEuler;  // degrees
};

// Writes the sky, ambient light and fog into the world's render settings and adds the sun, a
// shadow-casting directional light named "Sun", under `parent`.
platform::Light& ApplyMood(platform::World& world, platform::Transform& parent, const Mood& mood);

struct SkyCloud {
  platform::Vec3 at;
  platform::Vec2 size;
};

struct SkyDressing {
  std::span<const SkyCloud> clouds;
  platform::Vec3 sun;
  platform::Color cloud;
  platform::Color disc;
  platform::Color halo;
};

void DressSky(platform::World& world, platform::Transform& parent, const SkyDressing& sky);

}  // namespace content
