/*
 * Runs a duellist through set-up, its turn and its reaction to a hit, with currentState and
 * canShoot as the shared switches. SetUpCharacter comes first, because it fills in the root,
 * animator, bones and weapon holders that facing, aiming and weapon loading use. TryToShoot opens
 * a turn and sets canShoot, which lets LateUpdate bend the spine or arm to currentRotation.y until
 * Shoot or Die clears it. A hit enters through OnBodyPartHit, goes through Damage and perhaps Die,
 * then OnHit, whose coroutine later hands the turn on if the archer survived.
 */
#include "clash/archer/BaseArcher.h"

#include "clash/archer/BodyPartHit.h"
#include "clash/character/CharacterInGameData.h"
#include "clash/character/CharacterVariationHandler.h"
#include "clash/common/ComponentSwitches.h"
#include "clash/match/ClashMatch.h"
#include "clash/ragdoll/RagdollBehavior.h"
#include "clash/weapons/ArcheryBow.h"
#include "clash/weapons/ArcheryWeapon.h"
#include "clash/weapons/ClashAssets.h"
#include "core/VibrationManager.h"
#include "core/pool/ObjectPooler.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/VirtualCamera.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

using clash_parts::PlayOnce;
using clash_parts::Switch;
using platform::GameObject;
using platform::Quat;
using platform::Transform;
using platform::Vec3;

namespace {

int TypeIndex(DaderedOdidaWeaponType type) { return static_cast<int>(type); }

}  // namespace

// --- set-up ---------------------------------------------------------------------------------

CharacterInGameData* BaseArcher::SetUpCharacter() {
  CharacterInGameData* active = nullptr;
  CharacterVariationHandler* variations = characterVariations.get();
  const bool baseType = CharacterVariationHandler::IsBaseType(characterType);
  if (variations) {
    if (CharacterInGameData* base = variations->character.get()) base->gameObject().SetActive(baseType);
    if (baseType) {
      variations->ShowVariation(characterType);
      active = variations->character.get();
    }
  }
  // Runs for base types too, where nothing matches, so that every dedicated model is hidden while
  // the base model shows.
  for (const platform::Ref<CharacterInGameData>& model : GameCharacters) {
    if (CharacterInGameData* candidate = model.get()) {
      const bool match = !baseType && candidate->type == characterType;
      candidate->gameObject().SetActive(match);
      if (match) active = candidate;
    }
  }
  if (active) SetUpCharacterRef(*active);
  return active;
}

void BaseArcher::SetUpCharacterRef(CharacterInGameData& active) {
  Transform& model = active.transform();
  if (GameObject* follower = currentPosition.get()) follower->transform().SetParent(&model, false);
  if (GameObject* follower = currentHipPosition.get(); follower && active.hipBone) {
    follower->transform().SetParent(active.hipBone, false);
  }
  // A model without a root of its own is turned as a whole; FaceTarget does nothing while
  // characterRoot is null.
  characterRoot = active.characterRoot ? active.characterRoot : &model;
  m_Animator = active.animator;
  weaponHolders = active.weaponHolders;
  bonesToRotate = {active.spineBone, active.spineBone1, active.ArmBone};
  characterInGameCurr = active;
  character = active;
  if (GameObject* pivot = aimRotation.get()) pivot->transform().SetParent(&model, true);
}

void BaseArcher::Init(Transform& levelPoint, Transform& targetPoint) {
  transform().SetPosition(levelPoint.position());
  // Kept as a plain pointer and read at every later turn towards the target, so targetPoint must
  // outlive its use here.
  aimTarget = &targetPoint;
  StartCoroutine(FaceTargetAfter(kFaceAfterInitSeconds));
}

platform::Routine BaseArcher::FaceTargetAfter(float realSeconds) {
  co_await platform::WaitForSecondsRealtime{realSeconds};
  FaceTarget(false);
}

void BaseArcher::FaceTarget(bool tween) {
  if (!characterRoot || !aimTarget) return;
  Vec3 toTarget = aimTarget->position() - characterRoot->position();
  // Dropping the height keeps the archer upright when the target stands higher or lower.
  toTarget.y = 0;
  // Closer than about 0.03 units there is no usable direction, and normalizing a zero vector would
  // give NaN.
  if (glm::length2(toTarget) <= kMinFacingSquared) return;
  const Quat facing = platform::math::LookRotation(glm::normalize(toTarget));
  if (!tween) {
    characterRoot->SetRotation(facing);
    return;
  }
  world().Get<platform::Tweens>().Rotate(*characterRoot, facing, kLookSeconds).SetEase(platform::Ease::OutQuad);
}

void BaseArcher::LookTowardsTarget() {
  if (currentState == ArcherState::Dead) return;
  FaceTarget(true);
}

// --- turn -----------------------------------------------------------------------------------

void BaseArcher::TryToShoot() {
  // Must be told before the shot: the model passes the negated flag to its ragdoll's colliders.
  if (CharacterInGameData* model = characterInGameCurr.get()) model->OnTryToShoot(true);
  StartCoroutine(FaceTargetAfter(kFaceAtTurnSeconds));
  Switch(characterCam.get(), true);
  canShoot = true;
  currentState = ArcherState::Shoot;
}

void BaseArcher::ShowTurnToast(bool canPop) {
  // The un-pop clip starts from full size: on a banner that never showed it would flash.
  if (!canPop && !toastShown_) return;
  // Remembers the last direction played, so a second un-pop in a row is skipped by the check
  // above.
  toastShown_ = canPop;
  if (platform::Animation* toast = toastAnimation.get()) toast->Play(canPop ? _animPop : _animUnPop);
}

void BaseArcher::Shoot() {
  if (canShoot) canShoot = false;
}

Transform* BaseArcher::CurrentSpawnPoint() const {
  GameObject* point = currentSpawnPoint_.get();
  return point ? &point->transform() : nullptr;
}

void BaseArcher::PlayAudio(int step) {
  if (step == 0) PlayOnce(audioSource.get(), drawArrow);
  if (step == 1) PlayOnce(audioSource.get(), shootArrow);
}

// --- weapon ---------------------------------------------------------------------------------

void BaseArcher::LoadCurrentWeapon(const ArcheryWeaponInfo& info) {
  ArcheryWeapon* weapon = CachedOrNewWeapon(info);
  // Returning before any field is written keeps the weapon info, type and layers consistent with
  // the weapon loaded before.
  if (!weapon) return;
  currentWeaponInfo = info;
  hasWeapon = true;
  currentWeaponType = info.weaponType;
  currentWeaponIndex = info.itemID;
  playerWeapon = weapon;
  instantiatedWeapon = weapon->gameObject();
  if (ObjectPooler* pool = objectPooler.get()) weapon->Init(*pool, static_cast<float>(info.damageInfo));

  // The old pair is cleared while combatLayer and defaultLayer still name it; after the
  // reassignment its weights could no longer be reached. Each weapon type owns two layers: index 0
  // gives 2 and 3, index 1 gives 4 and 5. Only the holding layer starts at full weight.
  SetLayerWeight(defaultLayer, 0);
  SetLayerWeight(combatLayer, 0);
  combatLayer = 2 * TypeIndex(info.weaponType) + 2;
  defaultLayer = 2 * TypeIndex(info.weaponType) + 3;
  SetLayerWeight(defaultLayer, 1);

  const int type = TypeIndex(info.weaponType);
  if (type >= 0 && type < kWeaponTypes) currentSpawnPoint_ = trajectoryPoint[static_cast<std::size_t>(type)];
  if (auto* bow = dynamic_cast<ArcheryBow*>(weapon)) bow->PositionDummyArrow(weaponHolders);
}

// The weapon object for `info`: the cached one shown again, else a new one from its template
// under its holder. Null (and logged) when the template is missing or the slot has no holder.
ArcheryWeapon* BaseArcher::CachedOrNewWeapon(const ArcheryWeaponInfo& info) {
  const int type = TypeIndex(info.weaponType);
  if (type < 0 || type >= kWeaponTypes || info.itemID < 0) return nullptr;
  std::vector<platform::Ref<ArcheryWeapon>>& slots =
      archeryWeaponsContainers[static_cast<std::size_t>(type)].weaponObject;
  const auto slot = static_cast<std::size_t>(info.itemID);
  if (slot < slots.size()) {
    if (ArcheryWeapon* cached = slots[slot].get()) {
      cached->SetActive(true);
      return cached;
    }
  }
  const ClashAssets::Template* weaponTemplate = ClashAssets::Of(world()).Find(info.weaponAssetPath);
  if (!weaponTemplate) {
    world().log().Error("Weapon template not found: " + info.weaponAssetPath);
    return nullptr;
  }
  // A negative holderIndex becomes a huge unsigned value here, so the single upper bound check
  // rejects it as well.
  const auto holder = static_cast<std::size_t>(info.holderIndex);
  if (holder >= weaponHolders.size() || !weaponHolders[holder]) {
    world().log().Error("No weapon holder " + std::to_string(info.holderIndex) + " for " + info.weaponAssetPath);
    return nullptr;
  }
  GameObject& model = (*weaponTemplate)(world(), *weaponHolders[holder]);
  ArcheryWeapon* weapon = model.GetComponent<ArcheryWeapon>();
  if (!weapon) {
    world().log().Error("Weapon template has no weapon: " + info.weaponAssetPath);
    world().Destroy(model);
    return nullptr;
  }
  // Slots are addressed by itemID, so gaps are normal: itemID 4 in an empty list makes five slots,
  // the first four empty until their weapons are loaded.
  if (slots.size() <= slot) slots.resize(slot + 1);
  slots[slot] = weapon;
  return weapon;
}

void BaseArcher::OnWeaponUpdated(const ArcheryWeaponInfo& info) {
  // hasWeapon is tested first because before the first load currentWeaponInfo holds only defaults,
  // which could equal a real weapon's type and itemID.
  if (hasWeapon && info.weaponType == currentWeaponInfo.weaponType && info.itemID == currentWeaponInfo.itemID) return;
  if (ArcheryWeapon* weapon = playerWeapon.get()) weapon->SetActive(false);
  LoadCurrentWeapon(info);
}

void BaseArcher::SetLayerWeight(int layer, float weight) {
  platform::Animator* animator = m_Animator.get();
  // Layer numbers are computed from the weapon type, so a controller with fewer layers is
  // possible; those calls are ignored.
  if (animator && layer >= 0 && layer < animator->layerCount()) animator->SetLayerWeight(layer, weight);
}

// --- aim ------------------------------------------------------------------------------------

void BaseArcher::LateUpdate() { RotateSpine(); }

void BaseArcher::RotateSpine() {
  if (!canShoot) return;
  if (daderedOdidaWeaponType == DaderedOdidaWeaponType::Bow || daderedOdidaWeaponType == DaderedOdidaWeaponType::None) {
    RotateSpineOfBow();
  } else {
    RotateArm();
  }
}

void BaseArcher::RotateSpineOfBow() {
  Transform* spine = bonesToRotate[0];
  if (!spine) return;
  const Vec3 current = spine->localEulerAngles();
  // Only the z angle carries the aim; x and y are taken from the bone's present pose.
  const Quat target = platform::math::Euler(current.x, current.y, currentRotation.y);
  // Identity serves as the mark for not started yet: the first aimed frame begins from the bone's
  // own rotation instead of swinging in from identity.
  if (smoothedSpineRot == platform::math::Identity()) smoothedSpineRot = spine->localRotation();
  const float t = world().time().deltaTime * lerpSpeed;
  // The step is a share of the remaining way: at 60 frames a second and lerpSpeed 5 it is about
  // 0.083. A frame longer than 0.2 seconds would pass 1, outside the range glm::lerp accepts,
  // hence the cap. Blending quaternions linearly shortens them, hence the normalize.
  smoothedSpineRot = glm::normalize(glm::lerp(smoothedSpineRot, target, std::min(t, 1.0f)));
  spine->SetLocalRotation(smoothedSpineRot);
  if (GameObject* pivot = aimRotation.get()) {
    const Vec3 euler = pivot->transform().localEulerAngles();
    pivot->transform().SetLocalRotation(platform::math::Euler(currentRotation.y, euler.y, euler.z));
  }
}

void BaseArcher::RotateArm() {
  Transform* arm = bonesToRotate[2];
  if (!arm) return;
  const Vec3 euler = arm->eulerAngles();
  // The pitch is the left factor, so it is applied after the base pose, about the fixed right axis
  // and not the arm's own. baseArmX replaces the arm's x angle, which keeps the pitch from adding
  // up frame after frame.
  arm->SetRotation(platform::math::AngleAxis(currentRotation.y, platform::math::Right()) *
                   platform::math::Euler(baseArmX, euler.y, euler.z));
}

// --- hits and health ------------------------------------------------------------------------

void BaseArcher::UpDateUiAndHealth() {
  currentHealth = maxHealth;
  UpdateHealthUI();
}

void BaseArcher::UpdateHealthUI() {
  // A maxHealth of 0 shows an empty bar instead of dividing by zero.
  if (platform::Image* bar = healthBarFill.get()) bar->SetFillAmount(maxHealth > 0 ? currentHealth / maxHealth : 0);
}

void BaseArcher::OnBodyPartHit(BodyPartHit& hitPart, const Vec3& hitDirection, float damageValue) {
  // One shot can touch several body parts; the first one sets Hit, and further ones are ignored
  // until AfterStandUp returns the archer to Idle.
  if (currentState == ArcherState::Hit || currentState == ArcherState::Dead) return;
  currentState = ArcherState::Hit;
  // Damage has to precede OnHit, which reads the state to tell a fall from a death. With 30 health
  // and 45 damage, health stops at 0, Die sets Dead, and OnHit plays deathSfx and tells the
  // ragdoll not to get up.
  Damage(damageValue);
  OnHit(hitDirection, hitPart.GetRigidBody());
}

void BaseArcher::Damage(float damage) {
  if (currentState == ArcherState::Dead) return;
  currentHealth = std::max(0.0f, currentHealth - damage);
  UpdateHealthUI();
  if (currentHealth <= 0) Die();
}

void BaseArcher::Die() {
  if (currentState == ArcherState::Dead) return;
  // Set before ArcherDead, so an override that leads back into Damage or Die returns at once and
  // the death is handled a single time.
  currentState = ArcherState::Dead;
  ArcherDead();
  canShoot = false;
}

void BaseArcher::OnHit(const Vec3& hitDirection, platform::Rigidbody* hitBody) {
  const bool dead = currentState == ArcherState::Dead;
  if (dead) {
    PlayOnce(audioSource.get(), deathSfx);
  } else if (!_hitAudioClip.empty()) {
    const int pick = world().random().Range(0, static_cast<int>(_hitAudioClip.size()));
    PlayOnce(audioSource.get(), _hitAudioClip[static_cast<std::size_t>(pick)]);
  }
  SetLayerWeight(combatLayer, 0);
  SetLayerWeight(defaultLayer, 1);
  // The animator is switched off before the ragdoll is triggered, so the two do not both drive the
  // bones.
  Switch(m_Animator.get(), false);
  Switch(characterHitCam.get(), true);
  if (VibrationManager* vibration = VibrationManager::instance()) vibration->VibrateOnImpact();
  if (CharacterInGameData* model = characterInGameCurr.get(); model && hitBody) {
    model->OnRagdollHit(hitDirection, *hitBody, !dead);
  }
  StartCoroutine(AfterStandUp());
  ShowDeathCamEffect();
}

// Real time, so slow motion does not hold the turn back.
platform::Routine BaseArcher::AfterStandUp() {
  isRagdollReset = true;
  // The archer stays in Hit for both waits, 3 + 1 = 4 seconds, and so takes no further hits
  // through OnBodyPartHit.
  co_await platform::WaitForSecondsRealtime{kDownSeconds};
  SetLayerWeight(defaultLayer, 0);
  LookTowardsTarget();
  co_await platform::WaitForSecondsRealtime{kTurnAfterStandUpSeconds};
  Switch(characterHitCam.get(), false);
  isRagdollReset = false;
  // A dead archer stops here: it keeps its state, does not reset the time scale and does not pass
  // the turn.
  if (currentState == ArcherState::Dead) co_return;
  // Idle is set before the turn is switched, so a state set during that call is not overwritten.
  currentState = ArcherState::Idle;
  HideDeathCamEffect();
  if (ClashMatch* match = ClashMatch::Of(world())) match->SwitchArchersTurn();
}

void BaseArcher::HideDeathCamEffect() { world().time().timeScale = 1; }
