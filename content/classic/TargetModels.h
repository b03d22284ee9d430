// The reachable objects of classic levels, built from primitives: ring targets on wooden or steel
// boards (still, moving, final or extended), concrete blocks, fruit of the five kinds, glass
// panes, pop-up galleries, and the arrow's impact effects coloured by material.
#pragma once

#include "classic/ClassicTuning.h"
#include "classic/ParticlesColorHandler.h"
#include "core/FruitType.h"
#include "core/ImpactItemType.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/GameObject.h"

namespace platform {
class World;
}

namespace content {

// How a target or a fruit moves; moving targets freeze at a release aimed at them.
struct TargetMotion {
  enum class Kind { None, Slide, Bob, Swing };
  Kind kind = Kind::None;
  float distance = 2;  // slide and bob: units; swing: degrees
  float period = 3;    // seconds per cycle
};

struct RingTargetSpec {
  ImpactItemType material = ImpactItemType::WOOD;  // WOOD or STEEL boards
  platform::Vec3 position{0, 1.5f, 12};            // centre of the face
  float diameter = 1.2f;
  int value = 10;
  bool isFinal = false;
  bool isExtended = false;
  bool blink = true;
  bool stand = true;  // legs down to the ground
  TargetMotion motion = {};
};

struct BlockTargetSpec {
  platform::Vec3 position{0, 0.6f, 12};  // centre of the block
  platform::Vec3 size{1.2f, 1.2f, 0.8f};
  int value = 2;
};

struct FruitSpec {
  FruitType fruit = FruitType::Apple;
  platform::Vec3 position{0, 1.5f, 8};
  int value = 3;
  enum class Mount { Post, Arch } mount = Mount::Post;
  TargetMotion motion = {};  // Swing sways the fruit; it freezes while aimed at
};

struct GlassPaneSpec {
  platform::Vec3 position{0, 1.5f, 10};
  platform::Vec2 size{1.0f, 1.4f};
  int value = 4;
};

struct PopUpGallerySpec {
  platform::Vec3 position{0, 0, 14};  // centre of the cover wall at the ground
  int slots = 4;
  float spacing = 1.4f;
  int value = 5;
};

platform::GameObject& BuildRingTarget(platform::World& world, platform::Transform& parent, const RingTargetSpec& spec);
platform::GameObject& BuildBlockTarget(platform::World& world, platform::Transform& parent,
                                       const BlockTargetSpec& spec);
platform::GameObject& BuildFruit(platform::World& world, platform::Transform& parent, const FruitSpec& spec);
platform::GameObject& BuildGlassPane(platform::World& world, platform::Transform& parent, const GlassPaneSpec& spec);
platform::GameObject& BuildPopUpGallery(platform::World& world, platform::Transform& parent,
                                        const PopUpGallerySpec& spec, const ClassicTuning::PopUps& popUps);

// The effect objects an arrow hands to what it strikes; each starts hidden.
struct ImpactEffects {
  platform::Ref<platform::GameObject> woodImpact;
  platform::Ref<platform::GameObject> steelImpact;
  platform::Ref<platform::GameObject> concreteImpact;
  platform::Ref<platform::GameObject> glassImpact;
  platform::Ref<ParticlesColorHandler> fruitImpact;
};
ImpactEffects BuildImpactEffects(platform::World& world, platform::Transform& parent);

}  // namespace content
