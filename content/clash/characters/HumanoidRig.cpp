/*
 * Holds the fighters' skeleton as one constant table, with the weapon holders beside it, and
 * answers lookups by name or index. A row names its parent by position, so the row order ties the
 * parent links, the paths and the returned indexes together. The paths are joined once, on first
 * use, and kept; the name lookups scan the table on each call.
 */
#include "content/clash/characters/HumanoidRig.h"

#include <string>

namespace content::clash {

using platform::Vec3;

namespace {

// Row numbers in kRigBones, for the rows that have children there; the head (row 3) and the lower
// limbs need none. They must move with the table: a row put in before UpperArm.L would leave
// LowerArm.L hanging from the wrong bone.
constexpr int kHips = 0;
constexpr int kSpine = 1;
constexpr int kSpine1 = 2;
constexpr int kUpperArmL = 4;
constexpr int kUpperArmR = 6;
constexpr int kUpperLegL = 8;
constexpr int kUpperLegR = 10;

}  // namespace

// A stylised build about 1.9 units tall with a big head, some 64 kg in all. The chest is light
// for its size: the knock-back impulse scales with the struck body's mass, and a chest hit should
// topple the body over a step or two, not fling it. Elbows bend the hand
// forward and knees the foot back, each only one way; shoulders swing wide, hips less.
// clang-format off
const std::array<RigBone, 12> kRigBones{{
    {bones::kHips, -1, {0, 0.95f, 0},
     RagdollBody{ColliderShape::CapsuleAlongX, {0, 0.02f, 0}, {0.14f, 0.38f, 0}, 12, BodyPartType::Crippled,
                 JointKind::None, {}}},
    {bones::kSpine, kHips, {0, 0.12f, 0}, std::nullopt},
    {bones::kSpine1, kSpine, {0, 0.16f, 0},
     RagdollBody{ColliderShape::Box, {0, 0.17f, 0}, {0.38f, 0.36f, 0.24f}, 6, BodyPartType::HeartShot,
                 JointKind::ConeTwist, {25, 25, 20}}},
    {bones::kHead, kSpine1, {0, 0.36f, 0},
     RagdollBody{ColliderShape::Sphere, {0, 0.2f, 0}, {0.17f, 0, 0}, 5, BodyPartType::HeadShot,
                 JointKind::ConeTwist, {35, 35, 40}}},
    {bones::kUpperArmL, kSpine1, {-0.25f, 0.31f, 0},
     RagdollBody{ColliderShape::CapsuleAlongY, {0, -0.14f, 0}, {0.06f, 0.3f, 0}, 3, BodyPartType::Crippled,
                 JointKind::ConeTwist, {80, 70, 30}}},
    {bones::kLowerArmL, kUpperArmL, {0, -0.28f, 0},
     RagdollBody{ColliderShape::CapsuleAlongY, {0, -0.15f, 0}, {0.055f, 0.32f, 0}, 2, BodyPartType::Crippled,
                 JointKind::Hinge, {-130, 0, 0}}},
    {bones::kUpperArmR, kSpine1, {0.25f, 0.31f, 0},
     RagdollBody{ColliderShape::CapsuleAlongY, {0, -0.14f, 0}, {0.06f, 0.3f, 0}, 3, BodyPartType::Crippled,
                 JointKind::ConeTwist, {80, 70, 30}}},
    {bones::kLowerArmR, kUpperArmR, {0, -0.28f, 0},
     RagdollBody{ColliderShape::CapsuleAlongY, {0, -0.15f, 0}, {0.055f, 0.32f, 0}, 2, BodyPartType::Crippled,
                 JointKind::Hinge, {-130, 0, 0}}},
    {bones::kUpperLegL, kHips, {-0.11f, -0.04f, 0},
     RagdollBody{ColliderShape::CapsuleAlongY, {0, -0.21f, 0}, {0.08f, 0.46f, 0}, 9, BodyPartType::KneeHit,
                 JointKind::ConeTwist, {60, 30, 20}}},
    {bones::kLowerLegL, kUpperLegL, {0, -0.43f, 0},
     RagdollBody{ColliderShape::CapsuleAlongY, {0, -0.22f, 0}, {0.07f, 0.46f, 0}, 6, BodyPartType::KneeHit,
                 JointKind::Hinge, {0, 120, 0}}},
    {bones::kUpperLegR, kHips, {0.11f, -0.04f, 0},
     RagdollBody{ColliderShape::CapsuleAlongY, {0, -0.21f, 0}, {0.08f, 0.46f, 0}, 9, BodyPartType::KneeHit,
                 JointKind::ConeTwist, {60, 30, 20}}},
    {bones::kLowerLegR, kUpperLegR, {0, -0.43f, 0},
     RagdollBody{ColliderShape::CapsuleAlongY, {0, -0.22f, 0}, {0.07f, 0.46f, 0}, 6, BodyPartType::KneeHit,
                 JointKind::Hinge, {0, 120, 0}}},
}};

// The row order is shared with kBowHolder to kArrowHolder and with the weapon type's value, by
// which HoldClip picks its row. The 0.3 down the forearm is where the figure's hand sphere is
// centred.
const std::array<WeaponHolder, 4> kWeaponHolders{{
    {"Holder.Bow", bones::kLowerArmL, {0, -0.3f, 0}},
    {"Holder.Spear", bones::kLowerArmR, {0, -0.3f, 0}},
    {"Holder.Axe", bones::kLowerArmR, {0, -0.3f, 0}},
    {"Holder.Arrow", bones::kLowerArmR, {0, -0.3f, 0.02f}},
}};
// clang-format on

namespace {

std::array<std::string, kRigBones.size()> BuildPaths() {
  std::array<std::string, kRigBones.size()> paths;
  for (std::size_t i = 0; i < kRigBones.size(); ++i) {
    const RigBone& bone = kRigBones[i];
    // The parent's path must be complete before a child reads it, which the parents-first order
    // gives: row 2 becomes "Hips/Spine" + "/Spine1". A child placed earlier would get an empty
    // prefix.
    paths[i] = bone.parent < 0 ? std::string(bone.name)
                               : paths[static_cast<std::size_t>(bone.parent)] + "/" + std::string(bone.name);
  }
  return paths;
}

}  // namespace

// The static array lives until the program ends, so the returned view stays valid. The index is
// not checked: it must be below 12, and a -1 from BoneIndex must be caught before the cast.
std::string_view BonePath(std::size_t bone) {
  static const std::array<std::string, kRigBones.size()> paths = BuildPaths();
  return paths[bone];
}

int BoneIndex(std::string_view name) {
  for (std::size_t i = 0; i < kRigBones.size(); ++i) {
    if (kRigBones[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::optional<BodyPartType> BodyPartOf(std::string_view boneName) {
  const int index = BoneIndex(boneName);
  // The index test comes first so that an unknown name never reaches the table. Unknown names and
  // Spine, which has no body, give the same empty result.
  if (index < 0 || !kRigBones[static_cast<std::size_t>(index)].body) return std::nullopt;
  return kRigBones[static_cast<std::size_t>(index)].body->part;
}

}  // namespace content::clash
