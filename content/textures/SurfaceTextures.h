// The detail textures of the 3D scenes, drawn in code from tiling noise: grey-scale relief that a
// material's colour tints (so the palette still sets each prop's colour), plus the soft sprites
// of smoke and clouds, whose alpha carries the shape. Each is made the first time it is asked
// for, then shared by every world; the surfaces tile seamlessly.
#pragma once

#include <memory>

#include "platform/render/Texture.h"

namespace content {

enum class Surface {
  Wood,             // grain along v
  Planks,           // boards along v with dark seams between them
  Sand,             // fine grain and wind ripples
  BrushedMetal,     // streaks along u
  CorrugatedSteel,  // ribs along u, rust blooming from the edges
  Cloth,            // a plain weave
  Grass,            // upright blades in clumps
  Smoke,            // a soft puff, transparent at its rim
  Chip,             // a hard-edged sliver, for splinters and shards
  Cloud,            // a billowing bank, flat underneath
  TaiChi,           // a round emblem of a light and a dark half curled into each other
};

inline constexpr Surface kAllSurfaces[] = {
    Surface::Wood,  Surface::Planks, Surface::Sand, Surface::BrushedMetal, Surface::CorrugatedSteel, Surface::Cloth,
    Surface::Grass, Surface::Smoke,  Surface::Chip, Surface::Cloud,        Surface::TaiChi};

// Thread-safe; the same texture every call.
std::shared_ptr<const platform::Texture> SurfaceTexture(Surface surface);

}  // namespace content
