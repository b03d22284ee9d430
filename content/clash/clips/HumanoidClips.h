// The keyframe clips of the humanoid rig, authored in code: idle, the opponent's greeting, a walk,
// the two stand-ups, and per weapon type a draw (raising the ready event), a shot and a hold.
#pragma once

#include <memory>
#include <string_view>

#include "core/DaderedOdidaWeaponType.h"
#include "platform/animation/AnimationClip.h"

namespace content::clash {

namespace clips {
inline constexpr std::string_view kIdle = "Idle";
inline constexpr std::string_view kAction = "Action";
inline constexpr std::string_view kWalk = "Walk";
inline constexpr std::string_view kStandUpFaceUp = "StandUpFaceUp";
inline constexpr std::string_view kStandUpFaceDown = "StandUpFaceDown";
}  // namespace clips

// When the draw clips raise the ready event, and how long a stand-up lasts.
inline constexpr float kReadyTime = 0.5f;
inline constexpr float kStandUpLength = 2.0f;

using ClipPtr = std::shared_ptr<const platform::AnimationClip>;

ClipPtr IdleClip();
ClipPtr ActionClip();
ClipPtr WalkClip();
// Both start lying still for a moment: on the back with the head behind the root (face up), on
// the belly with the head ahead of it (face down).
ClipPtr StandUpFaceUpClip();
ClipPtr StandUpFaceDownClip();
// "Bow_Draw", "Spear_Shot", "Axe_Hold" ...
ClipPtr DrawClip(DaderedOdidaWeaponType type);
ClipPtr ShotClip(DaderedOdidaWeaponType type);
ClipPtr HoldClip(DaderedOdidaWeaponType type);

}  // namespace content::clash
