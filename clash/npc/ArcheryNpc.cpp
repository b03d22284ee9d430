/*
 * Plays the opponent's side of a duel as a timed routine and passes its wounds and death on.
 * TryToShoot starts a coroutine that draws, solves the launch pitch, waits and fires; the solved
 * values reach the shot through currentRotation.y and shootPower. Firing starts a second coroutine
 * that withdraws canShoot a second later, so the two overlap while the bow is lowered. Start has
 * to run first, because it builds the body, loads the bow and sets the difficulty that decides how
 * often a shot is spoilt.
 */
#include "clash/npc/ArcheryNpc.h"

#include <algorithm>
#include <numbers>

#include "clash/aim/LaunchSolution.h"
#include "clash/archer/BodyPartHit.h"
#include "clash/character/CharacterInGameData.h"
#include "clash/common/ComponentSwitches.h"
#include "clash/inventory/WeaponInventory.h"
#include "clash/match/ClashMatch.h"
#include "clash/match/GamePlayUIRoundMode.h"
#include "clash/results/BattleModeWinHandler.h"
#include "clash/weapons/ArcheryWeapon.h"
#include "core/StringsScript.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/VirtualCamera.h"
#include "platform/runtime/World.h"

using clash_parts::Switch;
using platform::Vec3;

namespace {

constexpr float kRadiansToDegrees = 180.0f / std::numbers::pi_v<float>;
constexpr std::string_view kActionTrigger = "Action";
constexpr std::string_view kIsDrawBool = "IsDraw";
constexpr std::string_view kShootTrigger = "Shoot";

}  // namespace

void ArcheryNpc::Start() {
  // SetUpCharacter takes no argument, so the type has to be in place before the call.
  characterType = StringsScript::selectedProfileData().characterType;
  SetUpCharacter();
  if (WeaponInventory* inventory = weaponInventory.get()) {
    if (ArcheryWeaponInfo* bow = inventory->GetWeaponInfo(false)) LoadCurrentWeapon(*bow);
  }
  UpDateUiAndHealth();
  if (platform::Animator* animator = m_Animator.get()) animator->SetTrigger(kActionTrigger);
  // Without a HUD the wins count as 0, which gives the minimum difficulty of 0.3.
  npcDifficulty = DifficultyForWins(gamePlayUi ? gamePlayUi->GetTotalWins() : 0);
  shootPower = kStartingShootPower;  // whatever the assembly gave; raised shots keep it raised from here
}

// The floor holds up to 6 wins (6 / 20 = 0.3), 10 wins give 0.5, and from 14 wins on the ceiling
// of 0.7 applies.
float ArcheryNpc::DifficultyForWins(int wins) {
  return std::clamp(static_cast<float>(wins) / kWinsForFullDifficulty, kMinDifficulty, kMaxDifficulty);
}

// --- turn -----------------------------------------------------------------------------------

void ArcheryNpc::TryToShoot() {
  BaseArcher::TryToShoot();
  StartCoroutine(AimAndShoot());
}

// Game time, so slow motion stretches the opponent's turn as it does everything else.
platform::Routine ArcheryNpc::AimAndShoot() {
  // Counted from here, the shot leaves after 1 + 1.5 = 2.5 s, the draw flag drops at 2.75 s and
  // canShoot goes off at 3.5 s.
  targetInRange = false;
  SetDrawing(true);
  PlayAudio(0);
  co_await platform::WaitForSeconds{kDrawSeconds};
  AimAtTarget();
  co_await platform::WaitForSeconds{kAimSeconds};
  Shoot();
  targetInRange = false;
  Switch(characterCam.get(), false);
  co_await platform::WaitForSeconds{kLowerSeconds};
  // Clears the flag alone rather than calling SetDrawing(false), which would also drop the combat
  // layer now instead of when DelayedCanShootOff does it.
  if (platform::Animator* animator = m_Animator.get()) animator->SetBool(kIsDrawBool, false);
}

void ArcheryNpc::AimAtTarget() {
  // With no target the pitch keeps its earlier value, and the routine still goes on to shoot.
  if (!aimTarget) return;
  const platform::Transform* spine = bonesToRotate[0];
  const Vec3 from = spine ? spine->position() : transform().position();
  const Vec3 toTarget = aimTarget->position() - from;
  const float distance = glm::length(HorizontalProjection(toTarget));
  const float gravity = glm::length(world().Get<platform::Physics>().gravity());
  // The call may raise shootPower, and Shoot launches with that same member, so angle and speed
  // stay a matching pair.
  currentAngle = LaunchAngleRaisingSpeed(shootPower, distance, toTarget.y, gravity);
  targetInRange = true;
  // Negative pitch points upwards, so the spread inside the brackets lifts the shot: 20 degrees
  // solved plus 6 of spread gives -26.
  currentRotation.y = -(currentAngle * kRadiansToDegrees + SpreadValue());
}

// Rolls twice: first against the difficulty, then to choose the band. At difficulty 0.7 a first
// roll of 0.65 returns 0, while 0.8 goes on to a spread.
float ArcheryNpc::SpreadValue() {
  platform::Random& random = world().random();
  if (random.Value() <= npcDifficulty) return 0;
  if (random.Value() > 0.5f) return random.Range(spreadRange.x, 3 * spreadRange.x);
  return random.Range(spreadRange.y, 2 * spreadRange.y);
}

void ArcheryNpc::SetDrawing(bool drawing) {
  SetLayerWeight(combatLayer, drawing ? 1.0f : 0.0f);
  if (platform::Animator* animator = m_Animator.get()) animator->SetBool(kIsDrawBool, drawing);
}

// Never slow motion and never spending: the opponent's quiver is bottomless.
void ArcheryNpc::Shoot() {
  // Checked after the waits, so a turn withdrawn while the bow was being drawn fires nothing.
  if (!canShoot) return;
  Switch(characterCam.get(), false);
  PlayAudio(1);
  if (platform::Animator* animator = m_Animator.get()) animator->SetTrigger(kShootTrigger);
  ArcheryWeapon* weapon = playerWeapon.get();
  if (platform::Transform* spawn = CurrentSpawnPoint(); weapon && spawn)
    weapon->Shoot(*spawn, shootPower, false, false);
  // Levels the pitch after the launch, so this turn's aim does not carry over into the next.
  currentRotation.y = 0;
  StartCoroutine(CanShootOffAfter());
}

platform::Routine ArcheryNpc::CanShootOffAfter() {
  co_await platform::WaitForSeconds{kCanShootOffSeconds};
  DelayedCanShootOff();
}

// Closes the turn's shooting state: no further shot, combat layer off, and the model told that the
// attempt has ended.
void ArcheryNpc::DelayedCanShootOff() {
  canShoot = false;
  SetLayerWeight(combatLayer, 0);
  if (CharacterInGameData* model = characterInGameCurr.get()) model->OnTryToShoot(false);
}

// --- hits -----------------------------------------------------------------------------------

// The icon lights even for a hit the base ignores (the archer already down), so every part the
// player struck shows.
void ArcheryNpc::OnBodyPartHit(BodyPartHit& hitPart, const Vec3& hitDirection, float damageValue) {
  BaseArcher::OnBodyPartHit(hitPart, hitDirection, damageValue);
  if (GamePlayUIRoundMode* hud = gamePlayUi.get()) hud->ShowImpactIcons(hitPart.BodyPart());
}

void ArcheryNpc::ArcherDead() {
  // True means that the player won, since this archer is the one who died.
  if (ClashMatch* match = ClashMatch::Of(world())) match->GameOver(true);
  if (BattleModeWinHandler* results = battleModeHandler.get()) results->GameResults(RoundModePlayerType::Player);
}

// While down the marker stays over the fallen body, at its own height.
void ArcheryNpc::Update() {
  if (!isRagdollReset || !indicator) return;
  const CharacterInGameData* model = characterInGameCurr.get();
  if (!model) return;
  // Follows the hip bone when there is one, because a fallen body can lie away from the model's
  // root.
  const Vec3 body = model->hipBone ? model->hipBone->position() : model->transform().position();
  const Vec3 marker = indicator->position();
  indicator->SetPosition({body.x, marker.y, body.z});
}
