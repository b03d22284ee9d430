// A hanging cloth: a unit panel facing -Z whose bottom hem drops to a point and whose body
// falls in soft folds, for banners and flags. Shared by every world.
#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace content {

// 1 x 1 across x and y, centred on the origin, folds a few centimetres deep in z (scale z by 1 to
// keep them in metres).
std::shared_ptr<const platform::Mesh> HangingClothMesh();

}  // namespace content
