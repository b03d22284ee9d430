// The eleven arrow skins, one per ArrowType, built from primitives along +Z: a shaft, a head of
// the skin's shape and three fletching vanes. Colours, length and head shape come from
// content/data/arrows.json, with the arrows' sounds.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "classic/ObjectTemplate.h"
#include "core/ArrowType.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/math/Math.h"

namespace content {

struct ArrowLook {
  ArrowType type = ArrowType::Training;
  platform::Color shaft;
  platform::Color head;
  platform::Color fletch;
  platform::Color emission;
  float length = 0.9f;
  std::string headShape;  // "cone", "box", "sphere" or "torus"
};

struct ArrowData {
  std::vector<ArrowLook> arrows;
  platform::AudioClipPtr shootSound;
  platform::AudioClipPtr hitSound;
  platform::AudioClipPtr fruitSound;
  platform::AudioClipPtr missSound;
};

// arrows.json, no ArrowType listed twice; the sounds come from `clips`. A malformed file throws
// ContentError.
ArrowData LoadArrowData(const std::filesystem::path& file, platform::AudioClipLibrary& clips);

// The skin templates indexed by ArrowType, for the shot controller.
std::vector<ObjectTemplate> ArrowSkinTemplates(const ArrowData& data);

}  // namespace content
