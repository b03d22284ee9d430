/*
 * Turns presses, drags and aim assistance into one throw per turn. A press or AutoAim starts a
 * timed draw, whose end calls SetAiming; from then on Update moves aimPitch by drag or by
 * assistance, currentPitch trails it smoothly, and RotateSpine puts currentPitch on the bone that
 * suits the weapon. Shoot predicts the hit, launches, and closes the turn by clearing canShoot and
 * the assistance flags. canShoot says whether the turn is open and isAiming whether the draw has
 * finished, and a shot needs both.
 */
#include "clash/player/ArcheryPlayer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "clash/aim/LaunchSolution.h"
#include "clash/archer/BodyPartHit.h"
#include "clash/character/CharacterInGameData.h"
#include "clash/common/ComponentSwitches.h"
#include "clash/inventory/WeaponInventory.h"
#include "clash/match/ClashMatch.h"
#include "clash/npc/ArcheryNpc.h"
#include "clash/preview/DrawProjection.h"
#include "clash/preview/DrawScroller.h"
#include "clash/results/BattleModeWinHandler.h"
#include "clash/weapons/ArcheryWeapon.h"
#include "core/InventoryDataScriptable.h"
#include "core/VibrationManager.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/math/SmoothDamp.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/VirtualCamera.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/RectTransform.h"

using clash_parts::PlayOnce;
using clash_parts::Switch;
using platform::Transform;
using platform::Vec3;

namespace {

constexpr std::string_view kMouseY = "Mouse Y";
constexpr std::string_view kSkinsText = "skins";

template <typename Number>
bool Parse(std::string_view text, Number& value) {
  // The whole text has to be a number: "12a" parses as 12 but stops before the end, so it is
  // refused, as is an empty text.
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

}  // namespace

// --- creation -------------------------------------------------------------------------------

void ArcheryPlayer::Start() {
  // Comes before the subscription below because it may replace the model, and the handler has to
  // sit on the one that stays.
  LoadEquippedCharacter();
  shootPower = kShootPower;
  if (CharacterInGameData* model = characterInGameCurr.get()) {
    // Remembers the model subscribed to, so that OnDestroy unsubscribes from that one even if
    // characterInGameCurr has changed since.
    readySource_ = model;
    readySubscription_ = model->ReadyToShoot.Subscribe([this](bool status) { OnReadyToShoot(status); });
  }
  if (WeaponInventory* inventory = weaponInventory.get()) {
    if (ArcheryWeaponInfo* weapon = inventory->GetWeaponInfo(true)) LoadCurrentWeapon(*weapon);
  }
  UpDateUiAndHealth();
  if (DrawScroller* scroller = drawScroller.get()) {
    if (platform::RectTransform* ghost = scroller->GhostArcAngleTextBase.get()) ghost->gameObject().SetActive(false);
  }
  // A key that was never stored reads as 0 and turns the tutorial on; CompleteTutorial stores 1.
  isTutorial = world().Get<platform::KeyValueStore>().GetInt(kTutorialKey, 0) <= 0;
}

// The archer wears the equipped character; the scene may have been put together with another.
void ArcheryPlayer::LoadEquippedCharacter() {
  if (!inventoryDataScriptable) return;
  std::string equipped = inventoryDataScriptable->LoadEquippedCharacter();
  // Searches from the beginning after each removal, so an occurrence formed by joining the two
  // remaining halves is removed too.
  for (std::size_t at = equipped.find(kSkinsText); at != std::string::npos; at = equipped.find(kSkinsText)) {
    equipped.erase(at, kSkinsText.size());
  }
  const std::optional<CharacterType> type = TryParseEnum<CharacterType>(equipped);
  // A name that matches no type leaves the scene's character as it is, and a matching type is
  // rebuilt only if no model exists yet.
  if (!type || (*type == characterType && characterInGameCurr)) return;
  characterType = *type;
  SetUpCharacter();
}

void ArcheryPlayer::OnDestroy() {
  if (CharacterInGameData* model = readySource_.get()) model->ReadyToShoot.Unsubscribe(readySubscription_);
}

// --- turn -----------------------------------------------------------------------------------

void ArcheryPlayer::TryToShoot() {
  BaseArcher::TryToShoot();
  PlayOnce(audioSource.get(), playerTurnSfx);
  if (DrawProjection* preview = drawProjection.get()) preview->SetAimArc(true);
  // During the tutorial the weapon panel is not opened, so the first step stands alone.
  if (isTutorial) {
    TutorialStep(0);
  } else {
    ShowInventory(true);
  }
}

// Without assistance a press begins the draw. With it, a press does nothing until the target is
// locked, and then it throws.
void ArcheryPlayer::OnPointerDown() {
  if (!canShoot) return;
  if (!aimAssistance) {
    ReadyForAim(true);
  } else if (targetLocked) {
    // Shoot has to come first: it needs isAiming, which lowering clears, and it resets
    // aimAssistance, without which ReadyForAim would return at once.
    Shoot();
    ReadyForAim(false);
  }
  ShowInventory(false);
}

void ArcheryPlayer::OnPointerUp() {
  // The release that follows an assisted tap stops here, because the press has already thrown and
  // cleared canShoot.
  if (!canShoot || (aimAssistance && !targetLocked)) return;
  // If the draw has not finished, Shoot refuses and brings the weapon panel back, and the next
  // call lowers the weapon. canShoot stays set, so the player can press again in the same turn.
  Shoot();
  ReadyForAim(false);
}

void ArcheryPlayer::AutoAim() {
  if (!canShoot) return;
  ShowInventory(false);
  // The draw has to start before the flag is set, since ReadyForAim ignores calls while assistance
  // is on. For the same reason a second AutoAim does not restart the draw.
  ReadyForAim(true);
  aimAssistance = true;
}

void ArcheryPlayer::OnReadyToShoot(bool status) {
  readyToShoot_ = status;
  if (status) Haptic(platform::HapticPreset::MediumImpact);
}

void ArcheryPlayer::ReadyForAim(bool status) {
  if (aimAssistance) return;
  // A draw and a lowering must not run together, or the one ending last would decide isAiming. A
  // quick press and release therefore replaces the draw with the lowering.
  StopCoroutine(transition_);
  transition_ = StartCoroutine(Transition(status));
}

// Draws (status true) or lowers the weapon over transitionDuration of game time, then starts or
// ends aiming.
platform::Routine ArcheryPlayer::Transition(bool status) {
  if (status) {
    SetLayerWeight(combatLayer, 1);
    TutorialStep(1);
  } else {
    // Aiming ends at the start of the lowering, not at its end, so drags stop moving the pitch
    // while the weapon goes down.
    isAiming = false;
    readyToShoot_ = false;
  }
  if (platform::Animator* animator = m_Animator.get()) animator->SetBool(kIsDraw, status);
  // At 60 frames a second the default half second takes about 30 frames. A duration of zero skips
  // the wait altogether.
  for (float elapsed = 0; elapsed < transitionDuration; elapsed += world().time().deltaTime) {
    co_await platform::NextFrame{};
  }
  if (!status) {
    if (CharacterInGameData* model = characterInGameCurr.get()) model->OnTryToShoot(false);
  }
  SetAiming(status);
  transition_.Reset();
}

// Ending drops the combat layer. Starting reads the pitch the weapon's bone already has, so that
// the aim grows out of the current pose.
void ArcheryPlayer::SetAiming(bool status) {
  if (!status) {
    isAiming = false;
    SetLayerWeight(combatLayer, 0);
    return;
  }
  PlayAudio(0);
  // The engine reports a bone's angles in [0, 360); they are read as signed pitches, so that a bone
  // resting a hair below zero starts at about zero rather than beyond the clamp.
  using platform::math::WrapAngle;
  float startPitch = currentPitch;
  switch (currentWeaponType) {
    case DaderedOdidaWeaponType::Bow:
      if (Transform* spine = bonesToRotate[0]) startPitch = WrapAngle(spine->localEulerAngles().z);
      break;
    case DaderedOdidaWeaponType::Spear:
      if (Transform* upperSpine = bonesToRotate[1]) startPitch = WrapAngle(upperSpine->localEulerAngles().z);
      break;
    case DaderedOdidaWeaponType::Axe:
      // The arm's resting angle is kept apart and the pitch starts at 0, because RotateSpine
      // applies an axe's pitch as an extra turn on top of that angle.
      if (Transform* arm = bonesToRotate[2]) baseArmX = WrapAngle(arm->eulerAngles().x);
      startPitch = 0;
      clampX = {-clampXRange / 2, clampXRange / 2};
      break;
    case DaderedOdidaWeaponType::None: break;
  }
  // Goal and follower start equal, so the weapon does not swing before the first input.
  aimPitch = startPitch;
  currentPitch = startPitch;
  // Runs before aiming is enabled, so the first assisted frame finds its target pitch ready. It
  // also runs for manual aim, where it may raise shootPower too.
  GetAimingValue();
  isAiming = true;
}

// --- aiming ---------------------------------------------------------------------------------

void ArcheryPlayer::Update() { Aiming(); }

void ArcheryPlayer::Aiming() {
  if (!isAiming) return;
  // Assistance takes no drag input, and once the target is locked the pitch is left alone until
  // the throw.
  if (aimAssistance) {
    if (!targetLocked) LockTarget();
    return;
  }
  const platform::Input& input = world().Get<platform::Input>();
  if (input.GetMouseButton(0)) {
    const float axis = input.GetAxis(kMouseY);
    // The drag is subtracted because negative pitch raises the shot. At speed 30 and 60 frames a
    // second an axis value of 2 moves the aim by 2 * 30 / 60 = 1 degree; a value of 0.1 falls
    // inside the default dead zone.
    if (std::abs(axis) > deadZone) aimPitch -= axis * rotationSpeed * world().time().deltaTime;
  }
  // Applied with or without a press, so a starting pitch beyond the limit is pulled in as well.
  aimPitch = std::clamp(aimPitch, -kPitchLimit, kPitchLimit);
  FollowAimPitch();
}

void ArcheryPlayer::FollowAimPitch() {
  const float dt = world().time().deltaTime;
  currentPitch = platform::math::SmoothDampAngle(currentPitch, aimPitch, rotationVelocity.y, smoothTime, dt);
  if (platform::GameObject* pivot = aimRotation.get()) {
    // Only the pitch is replaced; the pivot keeps its other two angles.
    const Vec3 euler = pivot->transform().localEulerAngles();
    pivot->transform().SetLocalRotation(platform::math::Euler(currentPitch, euler.y, euler.z));
  }
  if (DrawScroller* scroller = drawScroller.get()) scroller->SetArcAngle(currentPitch);
}

// Works as two springs in a row: aimPitch chases the solved pitch, and currentPitch chases
// aimPitch.
void ArcheryPlayer::LockTarget() {
  const float dt = world().time().deltaTime;
  targetPitch = currentRotation.y;
  aimPitch = platform::math::SmoothDampAngle(aimPitch, targetPitch, _assistVelocity, assistSmoothTime, dt);
  // A spring gets ever slower near its goal, so a remainder under the threshold counts as arrival:
  // 0.05 degrees left snaps to the target and locks, 0.1 does not.
  if (std::abs(platform::math::WrapAngle(targetPitch - aimPitch)) < assistSnapThreshold) {
    aimPitch = targetPitch;
    _assistVelocity = 0;
    targetLocked = true;
  }
  FollowAimPitch();
}

// Solves the pitch that lands on the opponent at the current speed, raising the speed for the rest
// of the match while the opponent is out of reach. Negative pitch raises the shot.
void ArcheryPlayer::GetAimingValue() {
  Transform* spawn = CurrentSpawnPoint();
  // Without a launch point or a target the previously solved pitch stays in currentRotation.y.
  if (!spawn || !aimTarget) return;
  const Vec3 toTarget = aimTarget->position() + Vec3(0, aimHeight, 0) - spawn->position();
  yOffset = toTarget.y;
  aimDirection = HorizontalProjection(toTarget);
  aimDistance = glm::length(aimDirection);
  const float gravity = glm::length(world().Get<platform::Physics>().gravity());
  // Tested before the next call, which may raise shootPower; afterwards the answer would no longer
  // tell whether the original speed was enough.
  targetInRange = LaunchAngle(shootPower, aimDistance, yOffset, gravity).has_value();
  currentAngle = LaunchAngleRaisingSpeed(shootPower, aimDistance, yOffset, gravity);
  basePitchDeg = currentAngle * platform::math::kRad2Deg;
  // With the default offset of -0.5 a solved angle of 20 degrees becomes -20.5, half a degree
  // higher.
  currentRotation.y = pitchDegOffset - basePitchDeg;
}

// Bow and spear replace the local z angle of their spine bone, while the axe turns the arm in
// world space. With no weapon type the arm is used as well.
void ArcheryPlayer::RotateSpine() {
  if (!isAiming) return;
  switch (currentWeaponType) {
    case DaderedOdidaWeaponType::Bow:
    case DaderedOdidaWeaponType::Spear: {
      Transform* bone = bonesToRotate[currentWeaponType == DaderedOdidaWeaponType::Bow ? 0 : 1];
      if (!bone) return;
      currentPitch = std::clamp(currentPitch, -kPitchLimit, kPitchLimit);
      const Vec3 euler = bone->localEulerAngles();
      bone->SetLocalRotation(platform::math::Euler(euler.x, euler.y, currentPitch));
      return;
    }
    case DaderedOdidaWeaponType::Axe:
    case DaderedOdidaWeaponType::None: {
      Transform* arm = bonesToRotate[2];
      if (!arm) return;
      const Vec3 euler = arm->eulerAngles();
      // The turn is built on the stored baseArmX rather than the arm's present x angle, so the
      // pitch does not add up from frame to frame.
      arm->SetRotation(platform::math::AngleAxis(currentPitch, platform::math::Right()) *
                       platform::math::Euler(baseArmX, euler.y, euler.z));
      return;
    }
  }
}

// --- the shot -------------------------------------------------------------------------------

void ArcheryPlayer::Shoot() {
  // Reached when the release comes before the draw is complete, or when the turn is closed.
  if (!canShoot || !isAiming) {
    if (!isTutorial) ShowInventory(true);
    return;
  }
  Switch(characterCam.get(), false);
  PlayAudio(1);
  Haptic(platform::HapticPreset::RigidImpact);
  if (platform::Animator* animator = m_Animator.get()) animator->SetTrigger(kShootTrigger);
  if (Transform* spawn = CurrentSpawnPoint()) {
    // The prediction has to precede the launch, because it sets the isSloMo flag handed to the
    // weapon. It walks at 16 - 0.15 = 15.85 when the speed has not been raised.
    CheckIfHit(spawn->position(), spawn->up() * (shootPower - kPredictionSpeedLoss));
    if (ArcheryWeapon* weapon = playerWeapon.get()) weapon->Shoot(*spawn, shootPower, isSloMo, true);
  }
  if (WeaponInventory* inventory = weaponInventory.get()) {
    if (ArcheryWeaponInfo* equipped = inventory->playerWeaponInfo) equipped->ProjectilesCount(false);
  }
  if (ArcheryNpc* opponent = enemy.get()) {
    if (platform::GameObject* marker = opponent->enemyIndicator.get()) marker->SetActive(false);
  }
  CompleteTutorial();
  if (DrawProjection* preview = drawProjection.get()) preview->SetAimArc(false);
  // Cleared at once, so further presses are ignored; with assistance off, the ReadyForAim(false)
  // that follows can lower the weapon.
  canShoot = false;
  aimAssistance = false;
  targetLocked = false;
}

// Walks the shot's parabola in short box sweeps; a shot that will strike the opponent's head, or
// deal at least its remaining health, is worth watching in slow motion.
void ArcheryPlayer::CheckIfHit(const Vec3& startPos, const Vec3& velocity) {
  // Cleared first, so a miss, a hit on scenery or a lesser wound leaves normal speed.
  isSloMo = false;
  platform::Physics& physics = world().Get<platform::Physics>();
  const float gravityY = physics.gravity().y;
  const Vec3 halfSize(kPredictionHalfSize);
  Vec3 previous = startPos;
  float t = 0;
  platform::RaycastHit hit;
  for (int step = 0; step < kPredictionSteps; ++step) {
    const Vec3 point = startPos + velocity * t + Vec3(0, 0.5f * gravityY * t * t, 0);
    const Vec3 travel = point - previous;
    const float distance = glm::length(travel);
    // The first step has t = 0 and no length, so it casts nothing. The next covers about 15.85 *
    // 0.02 = 0.32 units, and each later sweep starts where the last one ended, leaving no gaps.
    if (distance > 0 && physics.BoxCast(previous, halfSize, travel, hit, platform::math::Identity(), distance,
                                        CollidableLayers, platform::QueryTriggerInteraction::Ignore)) {
      const platform::Collider* struck = hit.collider.get();
      const BodyPartHit* part = struck ? struck->GetComponent<BodyPartHit>() : nullptr;
      const BaseArcher* target = part ? part->parentArcher.get() : nullptr;
      // The archer's own arm may reach past the launch point (its colliders are back on after a
      // cancelled draw); the projectile cannot strike it, so the walk goes on through it.
      if (target != this) {
        // Whatever is struck first ends the walk, but only a body part that belongs to an archer
        // can bring slow motion.
        if (target) {
          // Uses the weapon's plain damage whatever the part: 30 damage against 30 health counts
          // as a kill, against 31 it does not.
          isSloMo = part->BodyPart() == BodyPartType::HeadShot ||
                    target->currentHealth <= static_cast<float>(currentWeaponInfo.damageInfo);
        }
        return;
      }
    }
    previous = point;
    t += timeStep;
  }
}

void ArcheryPlayer::ArcherDead() {
  // False means that the player lost.
  if (ClashMatch* match = ClashMatch::Of(world())) match->GameOver(false);
  if (BattleModeWinHandler* results = battleModeHandler.get()) results->GameResults(RoundModePlayerType::Opponent);
}

// Also hands the weapon's two offsets to the aim preview, so that the drawn arc changes with the
// weapon.
void ArcheryPlayer::LoadCurrentWeapon(const ArcheryWeaponInfo& info) {
  BaseArcher::LoadCurrentWeapon(info);
  if (DrawProjection* preview = drawProjection.get()) {
    preview->horizontalOffset.x = info.projectionOffsets.x;
    preview->upRotationOffset.y = info.projectionOffsets.y;
  }
}

// --- tutorial -------------------------------------------------------------------------------

void ArcheryPlayer::TutorialStep(int index) {
  // Hides the step on show before showing the next. An index outside the list shows nothing, and
  // repeating an index, as a second draw does, leaves that step visible.
  if (!isTutorial) return;
  const auto shown = static_cast<std::size_t>(currentTutorialIndex);
  if (currentTutorialIndex >= 0 && shown < tutorialSteps.size()) {
    if (platform::GameObject* step = tutorialSteps[shown].get()) step->SetActive(false);
  }
  const auto next = static_cast<std::size_t>(index);
  if (index >= 0 && next < tutorialSteps.size()) {
    if (platform::GameObject* step = tutorialSteps[next].get()) step->SetActive(true);
  }
  currentTutorialIndex = index;
}

void ArcheryPlayer::CompleteTutorial() {
  if (!isTutorial) return;
  // Cleared first, which turns later TutorialStep calls into no-ops for the rest of the match.
  isTutorial = false;
  for (const platform::Ref<platform::GameObject>& step : tutorialSteps) {
    if (platform::GameObject* object = step.get()) object->SetActive(false);
  }
  platform::KeyValueStore& store = world().Get<platform::KeyValueStore>();
  store.SetInt(kTutorialKey, 1);
  // Written out at once, so the completed tutorial does not depend on a later save.
  store.Flush();
}

// --- tuning hooks ---------------------------------------------------------------------------

void ArcheryPlayer::SetRotationSpeed(std::string_view text) {
  // Parsed as a whole number, so "7.5" is refused and the old speed stays; the other two hooks
  // accept fractions.
  int value = 0;
  if (Parse(text, value)) rotationSpeed = static_cast<float>(value);
}

void ArcheryPlayer::SetSmoothTime(std::string_view text) {
  float value = 0;
  if (Parse(text, value)) smoothTime = value;
}

void ArcheryPlayer::SetDeadZone(std::string_view text) {
  float value = 0;
  if (Parse(text, value)) deadZone = value;
}

// --- helpers --------------------------------------------------------------------------------

void ArcheryPlayer::ShowInventory(bool status) {
  if (WeaponInventory* inventory = weaponInventory.get()) inventory->SetActive(status);
}

void ArcheryPlayer::Haptic(platform::HapticPreset preset) {
  // Vibration is optional: with no manager the turn goes on without it.
  if (VibrationManager* vibration = VibrationManager::instance()) vibration->HapticFeedback(preset);
}
