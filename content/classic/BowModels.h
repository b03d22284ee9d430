// The twelve bow models, one per BowType, built from primitives: a grip, two angled limbs of two
// segments each with a recurved tip and its ornament, the features that make the bow look like its
// name (BowOrnaments.h), and a string drawn as a line through the rig's nock. Colours, finish,
// span, curve, thickness, tip shape and features come from content/data/bows.json.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/classic/BowOrnaments.h"
#include "core/BowType.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/math/Math.h"

namespace platform {
class GameObject;
class Transform;
class World;
}  // namespace platform

namespace content {

struct BowLook {
  BowType type = BowType::ForestCabin;
  platform::Color limb;
  platform::Color grip;
  platform::Color string;
  platform::Color emission;
  float span = 1.3f;  // tip to tip
  float curve = 20;   // degrees the limbs sweep back
  float thickness = 0.05f;
  std::string tips;                 // "sphere", "cone", "box" or "torus"
  std::string surface = "lacquer";  // the limbs' finish: "wood", "metal" or "lacquer"
  platform::Color accent;           // of the features
  std::vector<BowFeature> features;
};

struct BowData {
  std::vector<BowLook> bows;
  platform::AudioClipPtr pullSound;
  platform::AudioClipPtr readySound;
  platform::AudioClipPtr moveSound;
  platform::AudioClipPtr aimingSound;
};

// bows.json, no BowType listed twice; the sounds come from `clips`. A malformed file throws
// ContentError.
BowData LoadBowData(const std::filesystem::path& file, platform::AudioClipLibrary& clips);

// A hidden model under `parent`, its braced string through the parent's origin and drawn
// through `nock`. It carries an
// AnimationSoundPlayer that plays `pullSound`.
platform::GameObject& BuildBowModel(platform::World& world, const BowLook& look, platform::Transform& parent,
                                    platform::GameObject& nock, const platform::AudioClipPtr& pullSound);

}  // namespace content
