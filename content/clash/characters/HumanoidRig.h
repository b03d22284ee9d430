// The clash fighters' humanoid rig: the bone hierarchy every character model shares, the eleven
// ragdoll bodies with their colliders, masses and joints, the weapon holders, the physics layer
// the bodies are on and the animation controller's layers.
//
// Hierarchy under a model's root (feet at the root, facing +Z; the character's right is +X, so
// the ".L" bones sit at -X):
//   Hips                            body (Crippled)
//     Spine                         no body; the bow's aim turns it (see below)
//       Spine1                      body: the chest (HeartShot)
//         Head                      body (HeadShot)
//         UpperArm.L, LowerArm.L    bodies (Crippled); Holder.Bow under LowerArm.L
//         UpperArm.R, LowerArm.R    bodies (Crippled); Holder.Spear, Holder.Axe, Holder.Arrow
//                                   under LowerArm.R
//     UpperLeg.L, LowerLeg.L        bodies (KneeHit)
//     UpperLeg.R, LowerLeg.R        bodies (KneeHit)
// Every bone rests with the identity local rotation, so a bone's local axes are the character's:
// +Z forward (the belly's side: a body lying with the hips' +Z up lies face up), +Y up. Limbs
// hang down their bone's -Y. The bow's drawn pose turns Spine by 90 degrees about its y, left
// shoulder to the target, so that a rotation about Spine's local z (kept y, new z) raises or
// lowers the bow arm: the bow's aim pitch. The spear and the axe aim with UpperArm.R.
//
// Weapon holders (CharacterInGameData::weaponHolders, by index): 0 the bow (left hand), 1 the
// spear, 2 the axe, 3 the dummy arrow (all three in the right hand). Each holder is turned so that
// in its weapon's drawn pose its +Z points at the target (the bow's shooting direction, the
// spear's and the arrow's tip, the axe blade's edge) and its +Y is the weapon's up (the bow's
// upper limb, the axe's handle out of the fist).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/BodyPartType.h"
#include "core/DaderedOdidaWeaponType.h"
#include "platform/math/Math.h"

namespace content::clash {

// The physics layer of every body collider of every character; projectiles look for it.
// Bodies on it do not collide with each other (their own limbs, or the two fighters).
inline constexpr int kCharacterBodyLayer = 9;

namespace bones {
inline constexpr std::string_view kHips = "Hips";
inline constexpr std::string_view kSpine = "Spine";
inline constexpr std::string_view kSpine1 = "Spine1";
inline constexpr std::string_view kHead = "Head";
inline constexpr std::string_view kUpperArmL = "UpperArm.L";
inline constexpr std::string_view kLowerArmL = "LowerArm.L";
inline constexpr std::string_view kUpperArmR = "UpperArm.R";
inline constexpr std::string_view kLowerArmR = "LowerArm.R";
inline constexpr std::string_view kUpperLegL = "UpperLeg.L";
inline constexpr std::string_view kLowerLegL = "LowerLeg.L";
inline constexpr std::string_view kUpperLegR = "UpperLeg.R";
inline constexpr std::string_view kLowerLegR = "LowerLeg.R";
}  // namespace bones

enum class ColliderShape { Box, Sphere, CapsuleAlongX, CapsuleAlongY };
enum class JointKind { None, ConeTwist, Hinge };

// The ragdoll body a bone carries, in the bone's local space.
struct RagdollBody {
  ColliderShape shape;
  platform::Vec3 center;
  platform::Vec3 size;  // box: edges; sphere: x the radius; capsules: x the radius, y end to end
  float mass;
  BodyPartType part;
  JointKind joint;        // to the nearest ancestor bone with a body, at this bone's origin
  platform::Vec3 limits;  // cone-twist: swing1, swing2, twist; hinge: low, high (degrees)
};

struct RigBone {
  std::string_view name;
  int parent;                    // index in kRigBones, -1 for the hips (under the model root)
  platform::Vec3 localPosition;  // at rest, from the parent bone (the hips: from the feet)
  std::optional<RagdollBody> body;
};

// Parents before children; the hips first.
extern const std::array<RigBone, 12> kRigBones;

// The path of a bone below the model root, as animation clips address it ("Hips/Spine/Spine1").
std::string_view BonePath(std::size_t bone);
// The index of the bone called `name` in kRigBones; -1 for none.
int BoneIndex(std::string_view name);
// What a hit on the body of the bone called `name` counts as; none for a bone without a body.
std::optional<BodyPartType> BodyPartOf(std::string_view boneName);

// The weapon holders, by index.
struct WeaponHolder {
  std::string_view name;
  std::string_view bone;  // the bone it sits under
  platform::Vec3 localPosition;
};
inline constexpr std::size_t kBowHolder = 0;
inline constexpr std::size_t kSpearHolder = 1;
inline constexpr std::size_t kAxeHolder = 2;
inline constexpr std::size_t kArrowHolder = 3;
extern const std::array<WeaponHolder, 4> kWeaponHolders;

// The animation controller's layers and parameters. Layer 0 "Base": "Idle" (looping), "Action"
// (the opponent's greeting, on the trigger "Action"), "StandUpFaceUp", "StandUpFaceDown" (back
// to "Idle" when done), "Walk" (while the bool "IsWalking"). Layer 1 "UpperBody": free for a
// later use, weight 0. Per weapon type a drawing layer at 2 x type + 2 ("Draw" while "IsDraw",
// "Shot" on the trigger "Shoot"; its draw clip raises "OnReadyToShoot" at the ready frame) and a
// holding layer at 2 x type + 3 (the weapon held at rest): Bow 2 and 3, Spear 4 and 5, Axe 6 and
// 7. All weapon layers start at weight 0. Only the drawing layer that weighs something follows
// "IsDraw" and "Shoot" (see WeaponLayerGate): give it its weight before setting "IsDraw".
namespace animation {
inline constexpr int kBaseLayer = 0;
inline constexpr int kUpperBodyLayer = 1;
inline constexpr int kLayerCount = 8;
constexpr int DrawingLayer(DaderedOdidaWeaponType type) { return 2 * static_cast<int>(type) + 2; }
constexpr int HoldingLayer(DaderedOdidaWeaponType type) { return 2 * static_cast<int>(type) + 3; }
inline constexpr std::string_view kIsDraw = "IsDraw";
inline constexpr std::string_view kShoot = "Shoot";
inline constexpr std::string_view kAction = "Action";
inline constexpr std::string_view kIsWalking = "IsWalking";
// Written by the model's WeaponLayerGate from the drawing layers' weights: not for the archers.
inline constexpr std::string_view kDrawnWeapon = "DrawnWeapon";
inline constexpr std::string_view kIdleState = "Idle";
inline constexpr std::string_view kActionState = "Action";
inline constexpr std::string_view kWalkState = "Walk";
inline constexpr std::string_view kStandUpFaceUpState = "StandUpFaceUp";
inline constexpr std::string_view kStandUpFaceDownState = "StandUpFaceDown";
inline constexpr std::string_view kDrawState = "Draw";
inline constexpr std::string_view kShotState = "Shot";
inline constexpr std::string_view kHoldState = "Hold";
inline constexpr std::string_view kReadyEvent = "OnReadyToShoot";
}  // namespace animation

}  // namespace content::clash
