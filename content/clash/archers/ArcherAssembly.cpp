#include "content/clash/archers/ArcherAssembly.h"

#include <string>

#include "clash/archer/BaseArcher.h"
#include "clash/archer/BodyPartHit.h"
#include "clash/character/CharacterInGameData.h"
#include "clash/character/CharacterVariationHandler.h"
#include "clash/ragdoll/RagdollBehavior.h"
#include "content/clash/characters/CharacterModels.h"
#include "content/clash/characters/HumanoidRig.h"
#include "content/sounds/SoundNames.h"
#include "core/pool/ObjectPooler.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/VirtualCamera.h"
#include "platform/runtime/World.h"

namespace content::clash {

using platform::GameObject;
using platform::Vec3;

namespace {

// --- launch points on the aim pivot, by weapon type (the pivot sits at the feet, facing +Z) ---
// The bow shoots from the left hand at chest height; spear and axe leave the right hand above the
// shoulder. Each point's up axis is the launch direction: forward, pitched by the pivot.
constexpr Vec3 kLaunchPoints[] = {{0.0f, 1.45f, 0.55f}, {0.3f, 1.75f, 0.4f}, {0.3f, 1.7f, 0.45f}};
constexpr const char* kLaunchPointNames[] = {"LaunchBow", "LaunchSpear", "LaunchAxe"};

// --- views -----------------------------------------------------------------------------------
constexpr Vec3 kAimViewPosition{1.1f, 2.3f, -3.4f};  // over the right shoulder, on the model
constexpr Vec3 kAimViewLook{-0.15f, -0.22f, 1.0f};
constexpr float kAimFieldOfView = 52;
constexpr int kAimPriority = 20;
// Low beside the archer and a little towards its opponent, on the model so that it keeps to the
// fight line whichever way the pair runs: the fall is seen along the body, the arena behind it.
constexpr Vec3 kDownViewPosition{2.6f, 1.0f, 1.2f};
constexpr float kDownFieldOfView = 50;
constexpr int kDownPriority = 25;

constexpr float kShootPower = 12;

GameObject& Child(platform::World& world, const char* name, platform::Transform& parent, const Vec3& at = {}) {
  GameObject& object = world.CreateGameObject(name, &parent);
  object.transform().SetLocalPosition(at);
  return object;
}

platform::VirtualCamera& View(GameObject& object, int priority, float fieldOfView) {
  auto& view = object.AddComponent<platform::VirtualCamera>();
  view.priority = priority;
  view.fieldOfView = fieldOfView;
  view.SetEnabled(false);
  return view;
}

// Every ragdoll collider of the model tells projectiles which archer and which part it is.
void TagBodyParts(BaseArcher& archer, CharacterInGameData& model) {
  RagdollBehavior* ragdoll = model.ragdollBehavior.get();
  if (!ragdoll) return;
  for (platform::Rigidbody* body : ragdoll->ragdollRigidbodies()) {
    GameObject& bone = body->gameObject();
    auto& part = bone.AddComponent<BodyPartHit>();
    part.parentArcher = archer;
    part.rigidBody = *body;
    part.bodyPart = BodyPartOf(bone.name()).value_or(BodyPartType::Crippled);
  }
}

void AddSounds(platform::World& world, BaseArcher& archer) {
  auto& audio = archer.gameObject().AddComponent<platform::AudioSource>();
  audio.SetPlayOnAwake(false);
  archer.audioSource = audio;
  const platform::AudioClipLibrary* clips = world.TryGet<platform::AudioClipLibrary>();
  if (!clips) return;
  archer.drawArrow = clips->Find(SoundNames::kBowDraw);
  archer.shootArrow = clips->Find(SoundNames::kBowRelease);
  archer._hitAudioClip = {clips->Find(SoundNames::kHitGrunt1), clips->Find(SoundNames::kHitGrunt2),
                          clips->Find(SoundNames::kHitGrunt3)};
  std::erase(archer._hitAudioClip, nullptr);
  archer.deathSfx = clips->Find(SoundNames::kDeathGroan);
}

}  // namespace

platform::LayerMask HittableLayers() {
  return platform::LayerMask::Of({platform::layers::kDefault, kCharacterBodyLayer});
}

void AssembleArcher(platform::World& world, BaseArcher& archer) {
  platform::Transform& root = archer.transform();
  const CharacterSet set = BuildCharacterSet(world, &root);
  archer.characterVariations = set.characterVariations;
  archer.GameCharacters.assign(set.GameCharacters.begin(), set.GameCharacters.end());
  if (CharacterVariationHandler* variations = set.characterVariations) {
    if (CharacterInGameData* base = variations->character.get()) TagBodyParts(archer, *base);
  }
  for (CharacterInGameData* model : set.GameCharacters) TagBodyParts(archer, *model);

  archer.currentPosition = Child(world, "CurrentPosition", root);
  archer.currentHipPosition = Child(world, "CurrentHipPosition", root);
  GameObject& pivot = Child(world, "AimRotation", root);
  archer.aimRotation = pivot;
  for (std::size_t type = 0; type < archer.trajectoryPoint.size(); ++type) {
    GameObject& point = Child(world, kLaunchPointNames[type], pivot.transform(), kLaunchPoints[type]);
    point.transform().SetLocalRotation(platform::math::Euler(90, 0, 0));  // up axis forward
    archer.trajectoryPoint[type] = point;
  }

  GameObject& pool = Child(world, "ProjectilePool", root);
  archer.objectPooler = pool.AddComponent<ObjectPooler>();
  archer.shootPower = kShootPower;
  AddSounds(world, archer);

  CharacterInGameData* active = archer.SetUpCharacter();
  platform::Transform& model = active ? active->transform() : root;
  GameObject& aim = Child(world, "AimView", model, kAimViewPosition);
  aim.transform().SetLocalRotation(platform::math::LookRotation(glm::normalize(kAimViewLook)));
  archer.characterCam = View(aim, kAimPriority, kAimFieldOfView);
  GameObject& down = Child(world, "DownView", model, kDownViewPosition);
  platform::VirtualCamera& downView = View(down, kDownPriority, kDownFieldOfView);
  if (active && active->hipBone) downView.SetLookAt(active->hipBone);
  archer.characterHitCam = downView;
}

}  // namespace content::clash
