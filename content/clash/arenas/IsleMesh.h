// The land of an island: a flat oval of sand whose rim slopes down under the water, so that the
// beach meets the sea in a shore rather than a step. Texture coordinates run across it in
// metres over `tile`, so the sand's grain keeps one scale from the middle to the water's edge.
#pragma once

#include <memory>

#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

namespace content::clash {

struct IsleShape {
  platform::Vec2 radii;  // of the flat top, in x and z
  float shoreWidth;      // how far beyond the radii the slope reaches
  float shoreDrop;       // how far below the top it ends
  float tile;            // metres a repeat of the texture
};

// Centred on the origin with its flat top at y = 0.
std::shared_ptr<const platform::Mesh> IsleMesh(const IsleShape& shape);

}  // namespace content::clash
