/*
 * Builds enemy archers out of the shared humanoid rig, clips and primitive shapes. The animation
 * controller is assembled separately and handed to each archer as a shared const pointer, so
 * several can run on one controller. Its parameters are the trigger names NPCShooter declares,
 * which ties the states here to that component. An archer is put together while its root object is
 * inactive, and the root is switched on only after the route, animator, bow, marker and sound
 * source have been wired into the shooter.
 */
#include "content/fieldshooter/FieldArchers.h"

#include <array>
#include <string>

#include "clash/character/CharacterInGameData.h"
#include "content/Palette.h"
#include "content/clash/characters/CharacterModels.h"
#include "content/clash/characters/HumanoidRig.h"
#include "content/clash/clips/HumanoidClips.h"
#include "content/classic/SceneryKit.h"
#include "fieldshooter/Arrow.h"
#include "fieldshooter/NPCShooter.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/World.h"

namespace content::field {

using platform::AnimatorConditionMode;
using platform::AnimatorController;
using platform::GameObject;
using platform::PrimitiveType;
using platform::Vec3;
namespace pal = palette::field;
namespace rig = content::clash;

namespace {

constexpr float kFade = 0.2f;
constexpr float kFallSeconds = 0.9f;
constexpr Vec3 kArrowSpawn{0.25f, 1.45f, 0.75f};  // in front of the chest, clear of the body
constexpr Vec3 kIndicatorAt{0, 2.45f, 0};
constexpr float kIndicatorSize = 0.32f;
constexpr float kSoundVolume = 0.7f;
// Looks are dealt out in turn by archer index and wrap round: index 7 gives 7 % 5 = 2, which is
// Default_4.
constexpr std::array kLooks{CharacterType::Default_2, CharacterType::Default_3, CharacterType::Default_4,
                            CharacterType::Defalut_5, CharacterType::Defalut};

// Clip tracks are addressed by path, not by bone name, so each name goes through the rig's index
// first. The index is cast without a check, so pass only names the rig has.
std::string_view Path(std::string_view bone) { return rig::BonePath(static_cast<std::size_t>(rig::BoneIndex(bone))); }

// A stumble backwards onto the back, arms thrown out, legs along the ground.
std::shared_ptr<platform::AnimationClip> FallClip() {
  // ClampForever holds the last key once the clip ends, so a fallen archer stays on the ground
  // instead of returning to the first pose.
  auto clip = std::make_shared<platform::AnimationClip>("Fall", platform::WrapMode::ClampForever);
  clip->SetInterpolation(platform::Interpolation::Smooth);
  namespace bones = rig::bones;
  using platform::math::Euler;
  // One row is one pose of the whole body. The upper arms have a column per side because their
  // angles mirror each other (-70 and 70 at 0.3 s), while the lower arms and legs share one column
  // for left and right. The fall moves the hips, from height 0.95 down to 0.17 and 0.75 backwards;
  // the archer's root object is not keyed.
  const struct Key {
    float time;
    Vec3 hips;
    Vec3 hipsTurn, spine, head, upperArmL, upperArmR, lowerArms, upperLegs, lowerLegs;
  } keys[] = {
      {0, {0, 0.95f, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, -10}, {0, 0, 10}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      {0.3f,
       {0, 0.8f, -0.25f},
       {-25, 0, 0},
       {-15, 0, 0},
       {-20, 0, 0},
       {0, 0, -70},
       {0, 0, 70},
       {-20, 0, 0},
       {35, 0, 0},
       {40, 0, 0}},
      {kFallSeconds,
       {0, 0.17f, -0.75f},
       {-88, 0, 0},
       {-4, 0, 0},
       {-6, 0, 0},
       {0, 20, -95},
       {0, -20, 95},
       {-10, 0, 0},
       {76, 0, 0},
       {18, 0, 0}},
  };
  // Each bone gets a key at all three times, so no track is left without a start or an end pose.
  // The spine angle is written to two bones, so -15 in the table is applied at kSpine and again at
  // kSpine1.
  for (const Key& key : keys) {
    clip->Position(Path(bones::kHips), key.time, key.hips);
    clip->Rotation(Path(bones::kHips), key.time, Euler(key.hipsTurn));
    clip->Rotation(Path(bones::kSpine), key.time, Euler(key.spine));
    clip->Rotation(Path(bones::kSpine1), key.time, Euler(key.spine));
    clip->Rotation(Path(bones::kHead), key.time, Euler(key.head));
    clip->Rotation(Path(bones::kUpperArmL), key.time, Euler(key.upperArmL));
    clip->Rotation(Path(bones::kUpperArmR), key.time, Euler(key.upperArmR));
    clip->Rotation(Path(bones::kLowerArmL), key.time, Euler(key.lowerArms));
    clip->Rotation(Path(bones::kLowerArmR), key.time, Euler(key.lowerArms));
    clip->Rotation(Path(bones::kUpperLegL), key.time, Euler(key.upperLegs));
    clip->Rotation(Path(bones::kUpperLegR), key.time, Euler(key.upperLegs));
    clip->Rotation(Path(bones::kLowerLegL), key.time, Euler(key.lowerLegs));
    clip->Rotation(Path(bones::kLowerLegR), key.time, Euler(key.lowerLegs));
  }
  return clip;
}

// A short recurve bow in the left hand's holder: its +Z is where it shoots, +Y its upper limb.
void AddBow(platform::World& world, platform::Transform& holder) {
  const auto wood = Paint(pal::kBowWood, "BowWood");
  const auto string = Paint(pal::kBowString, "BowString");
  Shape(world, holder, "BowGrip", PrimitiveType::Box, {{0, 0, 0}, {0.05f, 0.16f, 0.05f}}, wood);
  // The sign mirrors both the offset and the tilt, so one set of numbers makes the upper and the
  // lower limb.
  for (float side : {1.0f, -1.0f}) {
    Shape(world, holder, "BowLimb", PrimitiveType::Box,
          {{0, side * 0.27f, -0.05f}, {0.035f, 0.42f, 0.035f}, {side * 18, 0, 0}}, wood);
  }
  Shape(world, holder, "BowString", PrimitiveType::Box, {{0, 0, -0.12f}, {0.008f, 0.86f, 0.008f}}, string);
}

}  // namespace

// Two layers listen to the same triggers: "Base" moves the body and "Bow" handles the weapon.
// Alert and Die therefore need a transition in each layer, or the body and the arms would fall out
// of step. Walk has no way back from Stand, and Fall has no way out, so both changes are final.
std::shared_ptr<const AnimatorController> BuildFieldArcherController() {
  auto controller = std::make_shared<AnimatorController>();
  for (const char* trigger : {NPCShooter::kAlertTrigger, NPCShooter::kShootTrigger, NPCShooter::kDieTrigger}) {
    controller->AddParameter(trigger, platform::AnimatorParameterType::Trigger);
  }
  const int base = controller->AddLayer("Base");
  controller->AddState(base, "Walk", rig::WalkClip());
  controller->AddState(base, "Stand", rig::IdleClip());
  controller->AddState(base, "Fall", FallClip());
  controller->AddTransition(base, "Walk", "Stand")
      .When(NPCShooter::kAlertTrigger, AnimatorConditionMode::If)
      .Duration(kFade);
  controller->AddTransition(base, AnimatorController::kAnyState, "Fall")
      .When(NPCShooter::kDieTrigger, AnimatorConditionMode::If)
      .Duration(0.1f);

  const DaderedOdidaWeaponType bow = DaderedOdidaWeaponType::Bow;
  const int arms = controller->AddLayer("Bow");
  // A state without a clip: no bow pose is set while the archer patrols. Shoot has no transition
  // from here, so Alert must bring the layer to Hold before a shot can start.
  controller->AddState(arms, "Lowered", nullptr);
  controller->AddState(arms, "Hold", rig::HoldClip(bow));
  controller->AddState(arms, "Draw", rig::DrawClip(bow));
  controller->AddState(arms, "Shot", rig::ShotClip(bow));
  controller->AddTransition(arms, "Lowered", "Hold")
      .When(NPCShooter::kAlertTrigger, AnimatorConditionMode::If)
      .Duration(kFade);
  controller->AddTransition(arms, "Hold", "Draw")
      .When(NPCShooter::kShootTrigger, AnimatorConditionMode::If)
      .Duration(kFade);
  // One Shoot trigger runs the whole cycle. Draw and Shot each leave at exit time 1, when their
  // clip has played through, and the layer ends in Hold, ready for the next trigger.
  controller->AddTransition(arms, "Draw", "Shot").ExitTime(1).Duration(0.05f);
  controller->AddTransition(arms, "Shot", "Hold").ExitTime(1).Duration(kFade);
  controller->AddTransition(arms, AnimatorController::kAnyState, "Lowered")
      .When(NPCShooter::kDieTrigger, AnimatorConditionMode::If)
      .Duration(0.1f);
  return controller;
}

// The index must not be negative, as it is cast to unsigned to choose the look. The two ends of
// the route must differ, because the facing comes from normalizing b - a, which has no direction
// when they coincide.
NPCShooter& BuildEnemyArcher(platform::World& world, int index, const PatrolRoute& route,
                             const std::shared_ptr<const AnimatorController>& controller) {
  GameObject& root = world.CreateGameObject("EnemyArcher" + std::to_string(index));
  // Built inactive: the patrol starts as the archer is enabled, with its route in place.
  root.SetActive(false);
  root.transform().SetPositionAndRotation(route.a, platform::math::LookRotation(glm::normalize(route.b - route.a)));
  CharacterInGameData& model =
      rig::BuildCharacterModel(world, kLooks[static_cast<std::size_t>(index) % kLooks.size()], &root.transform());
  platform::Animator& animator = *model.animator;
  animator.SetController(controller);
  // The tag goes on each collider's own object, not just on the root. This runs before the bow is
  // attached, so only the body's parts receive it.
  for (platform::Collider* collider : model.gameObject().GetComponentsInChildren<platform::Collider>(true)) {
    collider->gameObject().SetTag(Arrow::kEnemyTag);
  }
  AddBow(world, *model.weaponHolders[rig::kBowHolder]);

  GameObject& spawn = world.CreateGameObject("ArrowSpawn", &root.transform());
  spawn.transform().SetLocalPosition(kArrowSpawn);
  // The half turn about X puts the cone upside down, so the marker points at the archer beneath
  // it.
  GameObject& indicator =
      Shape(world, root.transform(), "Indicator", PrimitiveType::Cone,
            {kIndicatorAt, Vec3(kIndicatorSize), {180, 0, 0}}, Glow(pal::kIndicator, pal::kIndicator, "Indicator"));

  auto& source = root.AddComponent<platform::AudioSource>();
  source.SetVolume(kSoundVolume);
  source.SetSpatialBlend(1);
  auto& shooter = root.AddComponent<NPCShooter>();
  shooter.animator = animator;
  shooter.armature = model.hipBone;
  shooter.arrowSpawnPoint = &spawn.transform();
  shooter.indicatorArrow = indicator;
  shooter.patrolPointA = route.a;
  shooter.patrolPointB = route.b;
  shooter.audioSource = source;
  // Must stay after the last field assignment, since enabling the archer is what starts the
  // patrol.
  root.SetActive(true);
  return shooter;
}

}  // namespace content::field
