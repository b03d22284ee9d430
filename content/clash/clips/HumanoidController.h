// The animation controller every character model runs: the layers and parameters listed in
// content/clash/characters/HumanoidRig.h (namespace animation), over the clips of HumanoidClips.
#pragma once

#include <memory>

#include "platform/animation/AnimatorController.h"

namespace content::clash {

std::shared_ptr<const platform::AnimatorController> BuildHumanoidController();

}  // namespace content::clash
