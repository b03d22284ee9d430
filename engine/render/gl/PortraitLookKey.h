// The key of a card picture in the disk cache: everything the portrait studio's picture is made
// from, so a cached copy is used only while it would come out the same. That is the subject's
// look (each shown mesh's data, where it sits and turns relative to the subject, and what its
// materials give the mesh pass), the pose, and the renderer's version (the studio's recipe and
// the mesh pass's shader sources).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PortraitStudio.h"

namespace engine {

std::uint64_t PortraitLookKey(const platform::GameObject& subject, const std::vector<platform::MeshRenderer*>& meshes,
                              const platform::PortraitPose& pose);

}  // namespace engine
