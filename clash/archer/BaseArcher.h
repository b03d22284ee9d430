// What both clash duellists share: the character model and its variation, the weapon in hand
// with its animation layers and cached weapon objects, health and its bar, the turn toast,
// facing the other archer, the spine or arm rotation that points the weapon, and the reaction
// to a hit: damage, the ragdoll fall, standing up again on real time and handing the turn on.
// The player's and the opponent's archers derive from it and add their aiming and their end of
// the match (ArcherDead).
#pragma once

#include <array>
#include <vector>

#include "clash/archer/ArcheryWeaponsContainer.h"
#include "clash/weapons/ArcheryWeaponInfo.h"
#include "core/CharacterType.h"
#include "core/DaderedOdidaWeaponType.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

class ArcheryWeapon;
class BattleModeWinHandler;
class BodyPartHit;
class CharacterInGameData;
class CharacterVariationHandler;
class ObjectPooler;

namespace platform {
class Animation;
class Animator;
class AudioSource;
class Image;
class Rigidbody;
class VirtualCamera;
}  // namespace platform

class BaseArcher : public platform::Component {
 public:
  enum class ArcherState { Idle = 0, Shoot = 1, Hit = 2, Dead = 3 };

  static constexpr int kWeaponTypes = 3;
  static constexpr float kFaceAfterInitSeconds = 0.5f;
  static constexpr float kFaceAtTurnSeconds = 0.25f;
  static constexpr float kTurnAfterStandUpSeconds = 1;
  static constexpr float kDownSeconds = 3;
  static constexpr float kMinFacingSquared = 0.001f;

  // --- character -------------------------------------------------------------------------
  CharacterType characterType = CharacterType::Defalut;
  std::vector<platform::Ref<CharacterInGameData>> GameCharacters;  // the dedicated models
  platform::Ref<CharacterVariationHandler> characterVariations;    // the shared base model
  platform::Ref<CharacterInGameData> character;
  platform::Ref<CharacterInGameData> characterInGameCurr;
  platform::Transform* characterRoot = nullptr;  // turned to face the opponent
  platform::Ref<platform::Animator> m_Animator;
  std::array<platform::Transform*, 3> bonesToRotate{};  // spine, upper spine, arm
  std::vector<platform::Transform*> weaponHolders;

  // --- objects following the character ---------------------------------------------------
  platform::Ref<platform::GameObject> currentPosition;     // follows the character
  platform::Ref<platform::GameObject> currentHipPosition;  // follows its hips
  platform::Ref<platform::GameObject> aimRotation;         // pitches the launch points

  // --- weapon ----------------------------------------------------------------------------
  std::array<ArcheryWeaponsContainer, kWeaponTypes> archeryWeaponsContainers;
  ArcheryWeaponInfo currentWeaponInfo;
  bool hasWeapon = false;  // currentWeaponInfo holds a loaded weapon
  platform::Ref<ArcheryWeapon> playerWeapon;
  platform::Ref<platform::GameObject> instantiatedWeapon;
  DaderedOdidaWeaponType currentWeaponType = DaderedOdidaWeaponType::Bow;
  int currentWeaponIndex = 0;
  std::array<platform::Ref<platform::GameObject>, kWeaponTypes> trajectoryPoint;  // launch points by type
  platform::Ref<ObjectPooler> objectPooler;

  // --- aim -------------------------------------------------------------------------------
  bool canShoot = false;
  float shootPower = 5;                  // launch speed, units per second
  platform::Vec2 currentRotation{0, 0};  // y: the pitch in degrees
  DaderedOdidaWeaponType daderedOdidaWeaponType = DaderedOdidaWeaponType::Bow;
  platform::Transform* aimTarget = nullptr;  // the other archer's character root
  float baseArmX = 0;
  float aimPitch = 0;
  float currentPitch = 0;
  platform::Quat smoothedSpineRot{1, 0, 0, 0};
  float lerpSpeed = 5;

  // --- animation layers of the current weapon --------------------------------------------
  int combatLayer = 2;   // drawing
  int defaultLayer = 3;  // holding

  // --- health ----------------------------------------------------------------------------
  float maxHealth = 100;
  float currentHealth = 100;
  platform::Ref<platform::Image> healthBarFill;
  ArcherState currentState = ArcherState::Idle;
  bool isRagdollReset = false;  // down after a hit

  // --- presentation ----------------------------------------------------------------------
  platform::Ref<platform::Animation> toastAnimation;
  std::string _animPop = "PlayerTurnAnimPop";
  std::string _animUnPop = "PlayerTurnAnimUnPop";
  platform::Ref<platform::VirtualCamera> characterCam;
  platform::Ref<platform::VirtualCamera> characterHitCam;
  platform::Ref<platform::AudioSource> audioSource;
  platform::AudioClipPtr drawArrow;
  platform::AudioClipPtr shootArrow;
  std::vector<platform::AudioClipPtr> _hitAudioClip;
  platform::AudioClipPtr deathSfx;

  // --- the match's end -------------------------------------------------------------------
  platform::Ref<BattleModeWinHandler> battleModeHandler;  // books the result when this archer dies

  // --- set-up ----------------------------------------------------------------------------
  // Shows the model of characterType (a variation of the base model, or a dedicated one) and
  // returns it; null when no model matches.
  CharacterInGameData* SetUpCharacter();
  void SetUpCharacterRef(CharacterInGameData& active);
  // Puts the archer at levelPoint and, a moment later, faces it to targetPoint.
  void Init(platform::Transform& levelPoint, platform::Transform& targetPoint);

  // --- turn ------------------------------------------------------------------------------
  virtual void TryToShoot();
  void ShowTurnToast(bool canPop);
  virtual void Shoot();
  platform::Transform* CurrentSpawnPoint() const;

  // --- weapon ----------------------------------------------------------------------------
  // A weapon whose template is missing is logged with its path and leaves the previous one.
  virtual void LoadCurrentWeapon(const ArcheryWeaponInfo& info);
  void OnWeaponUpdated(const ArcheryWeaponInfo& info);
  void PlayAudio(int step);

  // --- hits and health -------------------------------------------------------------------
  virtual void UpDateUiAndHealth();
  virtual void OnBodyPartHit(BodyPartHit& hitPart, const platform::Vec3& hitDirection, float damageValue);
  virtual void Damage(float damage);
  virtual void Die();
  virtual void ArcherDead() {}
  virtual void ShowDeathCamEffect() {}
  virtual void HideDeathCamEffect();
  void OnHit(const platform::Vec3& hitDirection, platform::Rigidbody* hitBody);
  void UpdateHealthUI();
  void LookTowardsTarget();

 protected:
  void LateUpdate() override;
  virtual void RotateSpine();

  void SetLayerWeight(int layer, float weight);
  // Turns characterRoot to the target at once (tween off) or over kLookSeconds.
  void FaceTarget(bool tween);

 private:
  static constexpr float kLookSeconds = 1;

  platform::Routine FaceTargetAfter(float realSeconds);
  platform::Routine AfterStandUp();
  ArcheryWeapon* CachedOrNewWeapon(const ArcheryWeaponInfo& info);
  void RotateSpineOfBow();
  void RotateArm();

  platform::Ref<platform::GameObject> currentSpawnPoint_;  // the launch point in use
  bool toastShown_ = false;                                // the turn banner popped and not yet un-popped
};
