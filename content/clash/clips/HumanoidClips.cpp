/*
 * Writes the fighters' animation clips in code, as timed keys on the rig's bone paths. Poses are
 * short lists of bone turns; KeyBody and KeyUpperBody expand them into keys for all the bones a
 * clip owns, with unlisted bones at rest. The idle, greeting, walking and standing-up clips key
 * the whole body, the draw and shot clips only the bones from the spine up, and the hold clips
 * only a weapon holder. Clips that follow one another share their border pose, so the figure does
 * not jump: standing up ends where idling starts, and a shot starts where the draw ended.
 */
#include "content/clash/clips/HumanoidClips.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "content/clash/characters/HumanoidRig.h"
#include "core/EnumNames.h"

namespace content::clash {

using platform::AnimationClip;
using platform::Vec3;

namespace {

// Bone indexes in kRigBones.
enum Bone : int {
  // The order must match kRigBones row for row: KeyBody casts a row number to Bone, and a Bone is
  // passed to BonePath as a row number.
  kHips,
  kSpine,
  kSpine1,
  kHead,
  kUpperArmL,
  kLowerArmL,
  kUpperArmR,
  kLowerArmR,
  kUpperLegL,
  kLowerLegL,
  kUpperLegR,
  kLowerLegR,
};

// Equal to the hips' rest position in kRigBones; the two have to change together, or the clips
// would lift or sink the standing body.
constexpr Vec3 kStandingHips{0, 0.95f, 0};
// How high the hips rest on the ground, lying: the hips capsule's radius and a little.
constexpr float kLyingHipsHeight = 0.15f;

struct Turn {
  Bone bone;
  Vec3 euler;  // degrees, about the bone's (and so the character's) axes
};

// A whole-body pose: the hips' place and every bone's turn; bones not listed rest. It owns its
// turns, as poses are returned from the helpers that shape them.
struct BodyPose {
  Vec3 hips = kStandingHips;
  std::vector<Turn> turns;
};

// The first entry for a bone wins, so a second one in the same pose has no effect. No entry means
// no turn, which is the rest pose because the bones rest at the identity rotation.
Vec3 TurnOf(const BodyPose& pose, Bone bone) {
  for (const Turn& turn : pose.turns) {
    if (turn.bone == bone) return turn.euler;
  }
  return {0, 0, 0};
}

// Keys every bone of the rig (whole-body clips).
void KeyBody(AnimationClip& clip, float time, const BodyPose& pose) {
  // The hips are the only bone whose position is keyed; the others keep their offsets from the rig
  // and only turn.
  clip.Position(BonePath(kHips), time, pose.hips);
  // Unlisted bones are keyed too. Without a key at this time, a bone turned by an earlier pose
  // would not come back to rest here.
  for (std::size_t i = 0; i < kRigBones.size(); ++i) {
    clip.Rotation(BonePath(i), time, platform::math::Euler(TurnOf(pose, static_cast<Bone>(i))));
  }
}

// The bones an upper-body clip owns: the layers above the base layer override only these.
constexpr std::array<Bone, 7> kUpperBody{kSpine, kSpine1, kHead, kUpperArmL, kLowerArmL, kUpperArmR, kLowerArmR};

// All seven upper bones get a key, listed or not, while the hips and legs get none and stay with
// the base layer. The hips' place in the pose only fills the struct and is not used.
void KeyUpperBody(AnimationClip& clip, float time, std::initializer_list<Turn> turns) {
  const BodyPose pose{kStandingHips, turns};
  for (Bone bone : kUpperBody) clip.Rotation(BonePath(bone), time, platform::math::Euler(TurnOf(pose, bone)));
}

// The clips here are all made through this, so they ease between keys and play once unless a wrap
// mode is given.
std::shared_ptr<AnimationClip> NewClip(std::string_view name, platform::WrapMode wrap = platform::WrapMode::Once) {
  auto clip = std::make_shared<AnimationClip>(std::string(name), wrap);
  clip->SetInterpolation(platform::Interpolation::Smooth);
  return clip;
}

// Arms hang a little away from the body, elbows soft.
const BodyPose kRelaxed{
    kStandingHips,
    {{kUpperArmL, {0, 0, -9}}, {kUpperArmR, {0, 0, 9}}, {kLowerArmL, {-12, 0, 0}}, {kLowerArmR, {-12, 0, 0}}}};

}  // namespace

ClipPtr IdleClip() {
  auto clip = NewClip(clips::kIdle, platform::WrapMode::Loop);
  // The chest and head tip back a little, the arms open by 2 degrees and the hips rise by 5 mm,
  // taking a unit as a metre.
  const BodyPose breatheIn{{0, 0.955f, 0},
                           {{kSpine1, {-3, 0, 0}},
                            {kHead, {-2, 0, 0}},
                            {kUpperArmL, {0, 0, -11}},
                            {kUpperArmR, {0, 0, 11}},
                            {kLowerArmL, {-14, 0, 0}},
                            {kLowerArmR, {-14, 0, 0}}}};
  KeyBody(*clip, 0, kRelaxed);
  KeyBody(*clip, 1.2f, breatheIn);
  // The same pose as at time 0, so the loop closes without a jump.
  KeyBody(*clip, 2.4f, kRelaxed);
  return clip;
}

ClipPtr ActionClip() {
  auto clip = NewClip(clips::kAction);
  // A cocky wave over the head, the hips cocked to one side.
  const auto wave = [](float hand) {
    // Only the right forearm's turn changes between calls, so the hand swings while the rest of
    // the body holds still. The upper arm's 155 degrees about Z lift it outward from hanging to
    // nearly overhead, which would be 180.
    return BodyPose{{0.03f, 0.95f, 0},
                    {{kHips, {0, 0, 4}},
                     {kSpine, {0, -10, -4}},
                     {kHead, {-8, -12, 6}},
                     {kUpperArmL, {0, 0, -14}},
                     {kLowerArmL, {-70, 0, 0}},
                     {kUpperArmR, {0, 0, 155}},
                     {kLowerArmR, {0, 0, hand}},
                     {kUpperLegL, {0, 0, -4}},
                     {kUpperLegR, {-6, 0, 6}},
                     {kLowerLegR, {10, 0, 0}}}};
  };
  KeyBody(*clip, 0, kRelaxed);
  KeyBody(*clip, 0.3f, wave(25));
  KeyBody(*clip, 0.5f, wave(-25));
  KeyBody(*clip, 0.7f, wave(25));
  KeyBody(*clip, 0.9f, wave(-25));
  KeyBody(*clip, 1.1f, wave(20));
  // Back to the pose the idle clip starts from.
  KeyBody(*clip, 1.5f, kRelaxed);
  return clip;
}

ClipPtr WalkClip() {
  auto clip = NewClip(clips::kWalk, platform::WrapMode::Loop);
  const auto stride = [](float side, float height) {
    // One stride, with `side` 1 for the left leg ahead and -1 for the right. A negative turn about
    // X swings a hanging limb forward: at side 1 the left thigh goes 28 degrees ahead and the
    // right 28 back, while the arms swing 24 degrees the other way. The hips only go up and down,
    // so the clip walks on the spot.
    return BodyPose{{0, height, 0},
                    {{kSpine, {4, 6 * side, 0}},
                     {kUpperLegL, {-28 * side, 0, 0}},
                     {kLowerLegL, {side > 0 ? 8.0f : 30.0f, 0, 0}},
                     {kUpperLegR, {28 * side, 0, 0}},
                     {kLowerLegR, {side > 0 ? 30.0f : 8.0f, 0, 0}},
                     {kUpperArmL, {24 * side, 0, -8}},
                     {kLowerArmL, {-20, 0, 0}},
                     {kUpperArmR, {-24 * side, 0, 8}},
                     {kLowerArmR, {-20, 0, 0}}}};
  };
  // The hips are lowest (0.93) with the legs apart and highest (0.97) as they pass. The key at 1.0
  // repeats the first to close the loop.
  KeyBody(*clip, 0, stride(1, 0.93f));
  KeyBody(*clip, 0.25f, stride(0, 0.97f));
  KeyBody(*clip, 0.5f, stride(-1, 0.93f));
  KeyBody(*clip, 0.75f, stride(0, 0.97f));
  KeyBody(*clip, 1.0f, stride(1, 0.93f));
  return clip;
}

// Turns add up along the hierarchy, so the hips' turn carries the whole body and the other bones
// work against it. Sitting, the chest is at -25 + 25 + 15 = 15 degrees, leaning slightly forward
// although the hips still lean back.
ClipPtr StandUpFaceUpClip() {
  auto clip = NewClip(clips::kStandUpFaceUp);
  // On the back, feet ahead (+Z), arms spread.
  const BodyPose lying{{0, kLyingHipsHeight, 0},
                       {{kHips, {-90, 0, 0}},
                        {kHead, {-10, 0, 0}},
                        {kUpperArmL, {0, 0, -25}},
                        {kUpperArmR, {0, 0, 25}},
                        {kLowerArmL, {-10, 0, 0}},
                        {kLowerArmR, {-10, 0, 0}}}};
  // Sits up, leaning on the hands behind.
  const BodyPose sitting{{0, 0.17f, 0},
                         {{kHips, {-25, 0, 0}},
                          {kSpine, {25, 0, 0}},
                          {kSpine1, {15, 0, 0}},
                          {kHead, {5, 0, 0}},
                          {kUpperArmL, {40, 0, -20}},
                          {kUpperArmR, {40, 0, 20}},
                          {kUpperLegL, {-60, 0, -6}},
                          {kUpperLegR, {-70, 0, 6}},
                          {kLowerLegL, {80, 0, 0}},
                          {kLowerLegR, {100, 0, 0}}}};
  // Feet pulled in, weight forward over them.
  const BodyPose crouching{{0, 0.4f, 0},
                           {{kHips, {20, 0, 0}},
                            {kSpine, {20, 0, 0}},
                            {kSpine1, {10, 0, 0}},
                            {kHead, {-25, 0, 0}},
                            {kUpperArmL, {-50, 0, -15}},
                            {kUpperArmR, {-50, 0, 15}},
                            {kLowerArmL, {-30, 0, 0}},
                            {kLowerArmR, {-30, 0, 0}},
                            {kUpperLegL, {-120, 0, -8}},
                            {kUpperLegR, {-120, 0, 8}},
                            {kLowerLegL, {130, 0, 0}},
                            {kLowerLegR, {130, 0, 0}}}};
  // The thighs and knees unfold from the crouch, 120 and 130 degrees down to 45 and 50, while the
  // hips climb from 0.4 to 0.8.
  const BodyPose rising{{0, 0.8f, 0},
                        {{kHips, {12, 0, 0}},
                         {kSpine, {8, 0, 0}},
                         {kHead, {-10, 0, 0}},
                         {kUpperArmL, {-20, 0, -12}},
                         {kUpperArmR, {-20, 0, 12}},
                         {kLowerArmL, {-30, 0, 0}},
                         {kLowerArmR, {-30, 0, 0}},
                         {kUpperLegL, {-45, 0, -3}},
                         {kUpperLegR, {-45, 0, 3}},
                         {kLowerLegL, {50, 0, 0}},
                         {kLowerLegR, {50, 0, 0}}}};
  KeyBody(*clip, 0, lying);
  // The repeated key keeps the body lying still for the first 0.2 seconds; with only one key it
  // would start to rise at once.
  KeyBody(*clip, 0.2f, lying);
  KeyBody(*clip, 0.7f, sitting);
  KeyBody(*clip, 1.2f, crouching);
  KeyBody(*clip, 1.65f, rising);
  // Ends in the idle clip's first pose. kStandUpLength has to stay above 1.65, or this key would
  // fall before the rising one.
  KeyBody(*clip, kStandUpLength, kRelaxed);
  return clip;
}

// Mirrors the other stand-up: the hips start at +90 degrees about X instead of -90, which puts the
// belly down. While pushing, the hips still lie at 75 degrees but the chest is already at 75 - 30
// - 15 = 30 from upright.
ClipPtr StandUpFaceDownClip() {
  auto clip = NewClip(clips::kStandUpFaceDown);
  // On the belly, head ahead (+Z), hands by the shoulders.
  const BodyPose lying{{0, kLyingHipsHeight, 0},
                       {{kHips, {90, 0, 0}},
                        {kHead, {-25, 0, 0}},
                        {kUpperArmL, {0, 0, -20}},
                        {kUpperArmR, {0, 0, 20}},
                        {kLowerArmL, {-20, 0, 0}},
                        {kLowerArmR, {-20, 0, 0}}}};
  // Pushes the chest up on straight arms.
  const BodyPose pushing{{0, 0.2f, 0},
                         {{kHips, {75, 0, 0}},
                          {kSpine, {-30, 0, 0}},
                          {kSpine1, {-15, 0, 0}},
                          {kHead, {-20, 0, 0}},
                          {kUpperArmL, {-60, 0, -10}},
                          {kUpperArmR, {-60, 0, 10}},
                          {kUpperLegL, {-10, 0, 0}},
                          {kUpperLegR, {-10, 0, 0}},
                          {kLowerLegL, {20, 0, 0}},
                          {kLowerLegR, {20, 0, 0}}}};
  // Knees drawn under, on hands and knees, then a squat.
  const BodyPose kneeling{{0, 0.42f, 0},
                          {{kHips, {45, 0, 0}},
                           {kSpine, {10, 0, 0}},
                           {kHead, {-40, 0, 0}},
                           {kUpperArmL, {-50, 0, -10}},
                           {kUpperArmR, {-50, 0, 10}},
                           {kUpperLegL, {-125, 0, -6}},
                           {kUpperLegR, {-125, 0, 6}},
                           {kLowerLegL, {125, 0, 0}},
                           {kLowerLegR, {125, 0, 0}}}};
  const BodyPose rising{{0, 0.78f, 0},
                        {{kHips, {18, 0, 0}},
                         {kSpine, {8, 0, 0}},
                         {kHead, {-15, 0, 0}},
                         {kUpperArmL, {-15, 0, -12}},
                         {kUpperArmR, {-15, 0, 12}},
                         {kLowerArmL, {-30, 0, 0}},
                         {kLowerArmR, {-30, 0, 0}},
                         {kUpperLegL, {-50, 0, -3}},
                         {kUpperLegR, {-50, 0, 3}},
                         {kLowerLegL, {55, 0, 0}},
                         {kLowerLegR, {55, 0, 0}}}};
  // The key times are those of the face-up clip, so both ways of standing up take equally long.
  KeyBody(*clip, 0, lying);
  KeyBody(*clip, 0.2f, lying);
  KeyBody(*clip, 0.7f, pushing);
  KeyBody(*clip, 1.2f, kneeling);
  KeyBody(*clip, 1.65f, rising);
  KeyBody(*clip, kStandUpLength, kRelaxed);
  return clip;
}

namespace {

std::string WeaponClipName(DaderedOdidaWeaponType type, std::string_view what) {
  return std::string(NameOf(type)) + "_" + std::string(what);
}

// The drawn pose of each weapon, held from the ready frame on.
void KeyDrawn(AnimationClip& clip, float time, DaderedOdidaWeaponType type) {
  // With any weapon the head turns back by almost as much as the spine turns away: 90 - 85, 40 -
  // 35 and 25 - 20 each leave the face about 5 degrees off straight ahead.
  switch (type) {
    // The bow arm's -90 degrees about Z raise it to point along the spine's -X, and the spine's 90
    // about Y turn that direction to the character's +Z, where the target is.
    case DaderedOdidaWeaponType::Bow:
      // Left shoulder to the target, bow arm straight out, string hand at the chin.
      KeyUpperBody(clip, time,
                   {{kSpine, {0, 90, 0}},
                    {kHead, {0, -85, 0}},
                    {kUpperArmL, {0, 0, -90}},
                    {kUpperArmR, {0, -25, 95}},
                    {kLowerArmR, {-150, 0, 0}}});
      return;
    case DaderedOdidaWeaponType::Spear:
      // Turned side on, the spear raised over the shoulder, the free arm pointing the way.
      KeyUpperBody(clip, time,
                   {{kSpine, {0, 40, 0}},
                    {kHead, {0, -35, 0}},
                    {kUpperArmL, {-80, 0, -10}},
                    {kUpperArmR, {0, 20, 95}},
                    {kLowerArmR, {0, 0, 95}}});
      return;
    // The right arm's 150 degrees about X swing it backward and up, so that it ends above and
    // behind the shoulder.
    case DaderedOdidaWeaponType::Axe:
      // Wound up, the axe behind the head.
      KeyUpperBody(clip, time,
                   {{kSpine, {-8, 25, 0}},
                    {kHead, {0, -20, 0}},
                    {kUpperArmL, {-60, 0, -25}},
                    {kUpperArmR, {150, 0, 10}},
                    {kLowerArmR, {-70, 0, 0}}});
      return;
    // An empty list still keys the seven bones, all at rest.
    case DaderedOdidaWeaponType::None: KeyUpperBody(clip, time, {}); return;
  }
}

}  // namespace

ClipPtr DrawClip(DaderedOdidaWeaponType type) {
  auto clip = NewClip(WeaponClipName(type, "Draw"));
  // The forearms are not listed, so the draw starts with straight elbows rather than the soft ones
  // of kRelaxed.
  KeyUpperBody(*clip, 0, {{kUpperArmL, {0, 0, -9}}, {kUpperArmR, {0, 0, 9}}});
  KeyDrawn(*clip, kReadyTime, type);
  // The drawn pose is keyed again 0.1 seconds later, so the clip runs on past the ready event
  // instead of ending on it, and the aim holds still meanwhile.
  KeyDrawn(*clip, kReadyTime + 0.1f, type);
  clip->Event(kReadyTime, std::string(animation::kReadyEvent));
  return clip;
}

ClipPtr ShotClip(DaderedOdidaWeaponType type) {
  auto clip = NewClip(WeaponClipName(type, "Shot"));
  // Starts in the pose the draw clip ends in, so the release follows on without a jump.
  KeyDrawn(*clip, 0, type);
  switch (type) {
    // The spine, head and bow arm repeat the drawn pose, so the aim stays put and only the right
    // arm moves.
    case DaderedOdidaWeaponType::Bow:
      // The string hand flies back past the ear.
      KeyUpperBody(*clip, 0.12f,
                   {{kSpine, {0, 90, 0}},
                    {kHead, {0, -85, 0}},
                    {kUpperArmL, {0, 0, -90}},
                    {kUpperArmR, {0, 10, 110}},
                    {kLowerArmR, {-60, 0, 0}}});
      break;
    // One follow-through serves both throws. The spine swings from 40 degrees (spear) or 25 (axe)
    // to -25, a twist of 65 or 50 in 0.15 seconds, and the arm ends stretched ahead.
    case DaderedOdidaWeaponType::Spear:
    case DaderedOdidaWeaponType::Axe:
      // The throwing arm whips through and the body follows.
      KeyUpperBody(*clip, 0.15f,
                   {{kSpine, {20, -25, 0}},
                    {kHead, {-15, 20, 0}},
                    {kUpperArmL, {20, 0, -20}},
                    {kUpperArmR, {-110, 0, 10}},
                    {kLowerArmR, {-10, 0, 0}}});
      break;
    case DaderedOdidaWeaponType::None: break;
  }
  // The same pose the draw clip starts from, so another draw can follow smoothly.
  KeyUpperBody(*clip, 0.6f, {{kUpperArmL, {0, 0, -9}}, {kUpperArmR, {0, 0, 9}}});
  return clip;
}

// Keys the holder's position rather than a bone, so the weapon can bob without disturbing the arm
// that carries it.
ClipPtr HoldClip(DaderedOdidaWeaponType type) {
  auto clip = NewClip(WeaponClipName(type, "Hold"), platform::WrapMode::Loop);
  // The weapon rides in its hand, bobbing a little with the breath; the body is the other
  // layers' to pose.
  if (type == DaderedOdidaWeaponType::None) {
    // There are no keys to give this clip a length, so it is set by hand. None has no holder
    // either, so it has to return before the table is read.
    clip->SetLength(1);
    return clip;
  }
  // The type's value is also the holder's index: Bow 0, Spear 1, Axe 2. The arrow's holder, at 3,
  // is not reached from here.
  const WeaponHolder& holder = kWeaponHolders[static_cast<std::size_t>(type)];
  // For the bow this gives "Hips/Spine/Spine1/UpperArm.L/LowerArm.L/Holder.Bow", so the model's
  // holder object needs that name and parent. The index is not tested for -1: the table may name
  // only bones of the rig.
  const std::string path =
      std::string(BonePath(static_cast<std::size_t>(BoneIndex(holder.bone)))) + "/" + std::string(holder.name);
  clip->Position(path, 0, holder.localPosition);
  // The key times match the idle clip's breath, 1.2 in and 2.4 out. The offset is added to the
  // rest position because the key replaces the holder's position as a whole.
  clip->Position(path, 1.2f, holder.localPosition + Vec3(0, 0.01f, 0.005f));
  clip->Position(path, 2.4f, holder.localPosition);
  return clip;
}

}  // namespace content::clash
