// The player's archer in a duel. On its turn a press anywhere on the play area draws the weapon
// over a short transition, a vertical drag pitches the shot (with a dead zone, a clamp and a
// critically damped follow), and the release throws. Aim assistance (from the weapon panel)
// solves the pitch that lands on the opponent and turns to it by itself; a tap then throws.
// Before a shot leaves, a swept-box walk along its path decides whether it hits the head or
// kills, and asks the projectile for slow motion if so. The first clash turn ever played shows a
// two-step tutorial.
#pragma once

#include <string_view>
#include <vector>

#include "clash/archer/BaseArcher.h"
#include "core/StringsScript.h"
#include "platform/core/Event.h"
#include "platform/haptics/HapticPreset.h"
#include "platform/physics/LayerMask.h"
#include "platform/routine/Routine.h"

class ArcheryNpc;
class CharacterInGameData;
class DrawProjection;
class DrawScroller;
class InventoryDataScriptable;
class WeaponInventory;

class ArcheryPlayer final : public BaseArcher {
 public:
  static constexpr float kPitchLimit = 48.5f;
  static constexpr int kPredictionSteps = 500;
  static constexpr float kPredictionHalfSize = 0.025f;
  // The prediction walks a slightly slower shot than the one thrown.
  static constexpr float kPredictionSpeedLoss = 0.15f;
  static constexpr std::string_view kTutorialKey = StringsScript::ClashTutorialComplete;
  // The launch speed a match starts with: a lob at it reaches 26 units on flat ground and 22 units
  // up a 3-unit ledge, beyond the arenas' farthest pair. Aim assistance may raise it for the match.
  static constexpr float kShootPower = 16;  // set when the archer starts
  // The assisted aim solves for this point above the opponent's feet (its root): the chest.
  static constexpr float kAimHeight = 1.2f;
  // The drag speed scenes author: at 60 frames a second a drag over the height of a 540 x 960
  // screen turns the aim from level to either limit (the construction default, a sixth of that).
  static constexpr float kAuthoredRotationSpeed = 30;
  static constexpr std::string_view kIsDraw = "IsDraw";
  static constexpr std::string_view kShootTrigger = "Shoot";

  // --- input tuning ----------------------------------------------------------------------
  float rotationSpeed = 5;
  float smoothTime = 0.1f;
  float deadZone = 0.15f;
  float clampXRange = 50;
  float transitionDuration = 0.5f;

  // --- aim state -------------------------------------------------------------------------
  bool isAiming = false;
  platform::Vec2 rotationVelocity{0, 0};
  platform::Vec2 clampX{-25, 25};

  // --- aim assistance --------------------------------------------------------------------
  bool aimAssistance = false;
  bool targetLocked = false;
  float assistSmoothTime = 0.12f;
  float assistSnapThreshold = 0.08f;
  float pitchDegOffset = -0.5f;
  float _assistVelocity = 0;
  float targetPitch = 0;
  float currentAngle = 0;  // radians
  bool targetInRange = false;
  platform::Vec3 aimDirection{0, 0, 0};
  float aimDistance = 0;
  float yOffset = 0;
  float basePitchDeg = 0;

  // --- hit prediction --------------------------------------------------------------------
  bool isSloMo = false;
  float timeStep = 0.02f;  // 500 steps cover 10 s of flight, twice the longest a projectile flies
  // What the prediction's box meets: scenery and both fighters' bodies; triggers are never met.
  platform::LayerMask CollidableLayers = platform::kDefaultRaycastLayers;

  // --- tutorial --------------------------------------------------------------------------
  bool isTutorial = false;
  int currentTutorialIndex = -1;
  std::vector<platform::Ref<platform::GameObject>> tutorialSteps;

  // --- links -----------------------------------------------------------------------------
  platform::Ref<DrawScroller> drawScroller;
  platform::Ref<DrawProjection> drawProjection;
  platform::Ref<WeaponInventory> weaponInventory;
  InventoryDataScriptable* inventoryDataScriptable = nullptr;
  platform::Ref<ArcheryNpc> enemy;
  platform::AudioClipPtr playerTurnSfx;
  float aimHeight = kAimHeight;  // what the assisted aim solves for, above the opponent's root

  // The draw animation has reached its ready frame.
  bool ReadyToShoot() const { return readyToShoot_; }

  void TryToShoot() override;
  void OnPointerDown();
  void OnPointerUp();
  void AutoAim();
  void OnReadyToShoot(bool status);
  void ReadyForAim(bool status);
  void SetAiming(bool status);
  void LockTarget();
  void GetAimingValue();
  void CheckIfHit(const platform::Vec3& startPos, const platform::Vec3& velocity);
  void Shoot() override;
  void ArcherDead() override;
  void LoadCurrentWeapon(const ArcheryWeaponInfo& info) override;
  void TutorialStep(int index);
  void CompleteTutorial();

  // Tuning hooks fed from text fields.
  void SetRotationSpeed(std::string_view text);
  void SetSmoothTime(std::string_view text);
  void SetDeadZone(std::string_view text);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RotateSpine() override;

 private:
  void LoadEquippedCharacter();
  void Aiming();
  // currentPitch follows aimPitch; the pivot and the read-out follow currentPitch.
  void FollowAimPitch();
  platform::Routine Transition(bool status);
  void ShowInventory(bool status);
  void Haptic(platform::HapticPreset preset);

  bool readyToShoot_ = false;
  platform::RoutineHandle transition_;  // the running draw or lower transition
  platform::Ref<CharacterInGameData> readySource_;
  platform::SubscriptionId readySubscription_ = 0;
};
