// The classic level list as authored under content/data/levels: an index file naming the
// tutorial's file and the levels' files in order, and one file per level with its stage points,
// environment scene, wind table, start-camera viewpoints and layout (ring targets, concrete
// blocks, fruit, glass panes, pop-up galleries). Each entry's template builds that layout.
#pragma once

#include <filesystem>

#include "classic/ClassicTuning.h"
#include "core/LevelDataScriptable.h"
#include "platform/math/Math.h"

namespace content {

// Where the bow's line of sight starts in every classic environment; layouts face it along +Z.
inline constexpr platform::Vec3 kShootingPosition{0, 1.6f, 0};

std::filesystem::path ClassicLevelsFolder();

// Fills `levels` from the folder's "levels.json", the layouts' pop-up galleries waving to
// `popUps`; a malformed file throws ContentError.
void LoadClassicLevels(const std::filesystem::path& folder, const ClassicTuning::PopUps& popUps,
                       LevelDataScriptable& levels);

}  // namespace content
