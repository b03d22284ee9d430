/*
 * Plays a duel turn as a state machine that BeforeFrame advances by at most one step a frame, and
 * only once the scripted input has run dry. A turn goes from Waiting to Settling, where StartTurn
 * chooses between picking a weapon, the aim assistance and a manual draw. A pick returns to
 * Settling for the shot itself; the other two end in Waiting once the shot is released. A manual
 * shot is steered by feedback: every frame the pitch is compared with the solved launch angle and
 * the held finger is moved to close the gap.
 */
#include "app/bots/ClashBot.h"

#include <algorithm>
#include <cmath>

#include "clash/aim/LaunchSolution.h"
#include "clash/archer/BodyPartHit.h"
#include "clash/inventory/WeaponInventory.h"
#include "clash/inventory/WeaponInventoryBtn.h"
#include "clash/inventory/WeaponInventoryTab.h"
#include "clash/player/ArcheryPlayer.h"
#include "clash/weapons/ArcheryWeaponInfo.h"
#include "engine/input/ScriptedInput.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace app {

using platform::Vec3;

namespace {

constexpr int kSteadyFramesToRelease = 3;
constexpr float kSettledDegrees = 0.05f;
// Added on top of the dead zone so that the smallest move clears it instead of landing on its
// edge.
constexpr float kDeadZoneMarginPixels = 0.2f;

bool Pressable(const platform::Button* button) {
  return button && button->isActiveAndEnabled() && button->interactable();
}

}  // namespace

// Searches again when the remembered archer is gone or inactive; null means there is no one to
// play yet.
ArcheryPlayer* ClashBot::FindPlayer(platform::World& world) {
  if (!player_ || !player_->gameObject().activeInHierarchy()) player_ = world.FindObjectOfType<ArcheryPlayer>();
  return player_.get();
}

// Unscaled time keeps the settle and give-up limits in real seconds, even while the game runs in
// slow motion.
void ClashBot::Enter(Phase phase, const platform::World& world) {
  phase_ = phase;
  phaseSince_ = world.time().unscaledTime;
}

void ClashBot::BeforeFrame(platform::World& world) {
  ArcheryPlayer* player = FindPlayer(world);
  if (!player) return;
  if (!player->canShoot) {
    // The shot is away (or the turn is the opponent's): let go and wait for the next turn.
    if (phase_ != Phase::Waiting && input_.idle()) Enter(Phase::Waiting, world);
    return;
  }
  // Queued touches must play out first, or the next step would act on a state they have not yet
  // changed.
  if (!input_.idle()) return;
  const double inPhase = world.time().unscaledTime - phaseSince_;
  if (phase_ != Phase::Waiting && phase_ != Phase::Settling && inPhase > kGiveUpSeconds) {
    GiveUp(world);
    return;
  }
  switch (phase_) {
    case Phase::Waiting:
      // Counted only on leaving Waiting, so a weapon pick or a give-up that goes back to Settling
      // stays within the same turn.
      ++turns_;
      assistTried_ = false;
      Enter(Phase::Settling, world);
      return;
    case Phase::Settling:
      if (inPhase < kSettleSeconds) return;
      // Assistance may already be on, for instance after a stalled wait; tapping its button again
      // is skipped and only the lock is awaited.
      if (player->aimAssistance) {
        Enter(Phase::Assisting, world);
      } else if (!player->isAiming) {
        StartTurn(world);
      }
      return;
    case Phase::PickingTab:
      if (tab_) Tap(*tab_);
      Enter(Phase::PickingCard, world);
      return;
    case Phase::PickingCard:
      // The card may take some frames to appear after the tab tap; the give-up limit bounds this
      // wait.
      if (!Pressable(card_.get())) return;
      Tap(*card_);
      ++weaponPicks_;
      card_ = {};
      Enter(Phase::Settling, world);
      return;
    case Phase::Drawing:
      if (player->isAiming) Enter(Phase::Aiming, world);
      return;
    case Phase::Aiming: Steer(world, *player); return;
    case Phase::Assisting:
      if (!player->targetLocked) return;
      Press();
      input_.Release(0);
      ++shotsFired_;
      ++assistedShots_;
      Enter(Phase::Waiting, world);
      return;
  }
}

// The turn's plan: a weapon pick first on one turn, the aim assistance on some, a drag otherwise.
void ClashBot::StartTurn(platform::World& world) {
  ArcheryPlayer& player = *player_;
  WeaponInventory* inventory = player.weaponInventory.get();
  // The turn number is still 2 when the pick returns to Settling, so the pick count is what stops
  // a second one. With no usable spear, card_ stays empty and the turn goes on to a normal shot.
  if (turns_ == kWeaponPickTurn && weaponPicks_ == 0 && inventory) {
    Plan(inventory);
    if (card_) {
      Enter(tab_ ? Phase::PickingTab : Phase::PickingCard, world);
      return;
    }
  }
  platform::Button* assistButton = inventory ? inventory->aimAssistanceBtn.get() : nullptr;
  // Turns 3, 6, 9 and so on qualify. The flag is set before the tap, so if the assistance never
  // comes the retry falls through to a manual draw.
  if (!missOnPurpose_ && turns_ % kAssistEvery == 0 && !assistTried_ && !player.aimAssistance &&
      Pressable(assistButton)) {
    assistTried_ = true;
    Tap(*assistButton);
    Enter(Phase::Assisting, world);
    return;
  }
  Press();
  Enter(Phase::Drawing, world);
}

// The first spear with projectiles left, and its tab's button when that tab is not shown.
void ClashBot::Plan(WeaponInventory* inventory) {
  tab_ = {};
  card_ = {};
  const auto spears = static_cast<std::size_t>(DaderedOdidaWeaponType::Spear);
  if (spears >= inventory->inventoryWeapons.size()) return;
  const InventoryWeaponObject& tab = inventory->inventoryWeapons[spears];
  for (const platform::Ref<WeaponInventoryBtn>& card : tab.weaponsBtns) {
    const WeaponInventoryBtn* button = card.get();
    if (!button || !button->weaponInfo || button->weaponInfo->projectilesCount() <= 0) continue;
    card_ = button->onClickBtn;
    break;
  }
  // When the spear tab is already open, tab_ stays empty and StartTurn goes straight to the card.
  if (card_ && inventory->currentTabIndex != static_cast<int>(spears) && tab.weaponTabBtn) {
    tab_ = tab.weaponTabBtn->onClickBtn;
  }
}

// A phase that stalled (a press that started no draw, an assistance that never came, a card not
// shown) lets go and starts the turn again, pressing elsewhere.
void ClashBot::GiveUp(const platform::World& world) {
  // Only these two phases hold the finger down; taps release it themselves.
  if (phase_ == Phase::Drawing || phase_ == Phase::Aiming) input_.Release(0);
  pressPoint_ = (pressPoint_ + 1) % kPressPoints.size();
  Enter(Phase::Settling, world);
}

void ClashBot::Press() {
  // Remembered because Steer moves the finger relative to its last position.
  finger_ = kPressPoints[pressPoint_];
  input_.Press(0, finger_);
  steadyFrames_ = 0;
}

void ClashBot::Tap(const platform::Button& button) {
  if (const auto* rect = button.gameObject().GetComponent<platform::RectTransform>()) {
    input_.Press(0, rect->screenRect().center());
    input_.Release(0);
  }
}

// The archer pitches by the finger's vertical movement of each frame, past a dead zone: move it by
// as much as the remaining error asks, and let go once the smoothed pitch has settled on the aim.
void ClashBot::Steer(platform::World& world, ArcheryPlayer& player) {
  const float wanted = WantedPitch(world, player);
  const float error = player.aimPitch - wanted;  // a finger moving up lowers the pitch
  const float dt = world.time().deltaTime;
  const float degreesPerPixel = platform::Input::kPointerAxisSensitivity * player.rotationSpeed * dt;
  // The dead zone is divided by the sensitivity to turn it from axis units into pixels.
  const float minimumPixels = player.deadZone / platform::Input::kPointerAxisSensitivity + kDeadZoneMarginPixels;
  // An error smaller than the smallest effective move cannot be corrected without overshooting. If
  // that move is 2.2 pixels at 0.1 degrees each, the tolerance widens from 0.1 to 0.22 degrees.
  const float tolerance = std::max(kToleranceDegrees, minimumPixels * degreesPerPixel);
  if (std::abs(error) <= tolerance) {
    // The aim may be right while the smoothed pitch still lags behind it; one unsettled frame
    // restarts the count.
    const bool settled = std::abs(player.currentPitch - player.aimPitch) < kSettledDegrees;
    steadyFrames_ = settled ? steadyFrames_ + 1 : 0;
    if (steadyFrames_ >= kSteadyFramesToRelease) {
      input_.Release(0);
      ++shotsFired_;
      Enter(Phase::Waiting, world);
    }
    return;
  }
  steadyFrames_ = 0;
  // A zero time step or rotation speed would divide by zero below.
  if (degreesPerPixel <= 0) return;
  // At 0.1 degrees a pixel, an error of 9 degrees asks for 90 pixels, is cut to 60, and the rest
  // follows on later frames. The clamp needs the minimum to stay below that cap.
  const float pixels = std::clamp(std::abs(error) / degreesPerPixel, minimumPixels, kMaxStepPixels);
  finger_.y += error > 0 ? pixels : -pixels;
  input_.MoveTo(0, finger_);
}

float ClashBot::WantedPitch(platform::World& world, const ArcheryPlayer& player) const {
  const platform::Transform* spawn = player.CurrentSpawnPoint();
  // Without a spawn point or target the current aim is returned, so Steer sees no error and
  // releases once settled.
  if (!spawn || !player.aimTarget) return player.aimPitch;
  const Vec3 to = AimPoint(world, player) - spawn->position();
  const float gravity = glm::length(world.Get<platform::Physics>().gravity());
  const std::optional<float> angle =
      LaunchAngle(player.shootPower, glm::length(HorizontalProjection(to)), to.y, gravity);
  // The solver's angle is positive upwards and the archer's pitch negative, hence the sign: 0.5
  // radians becomes about -28.6 degrees.
  const float pitch = angle ? -*angle * platform::math::kRad2Deg : -45.0f;  // out of reach: the farthest lob
  return std::clamp(pitch, -ArcheryPlayer::kPitchLimit, ArcheryPlayer::kPitchLimit);
}

// The target must be set, as WantedPitch checks first. A head counts only if it belongs to another
// archer and has a collider; otherwise the chest is used.
Vec3 ClashBot::AimPoint(const platform::World& world, const ArcheryPlayer& player) const {
  if (aimForTheHead_) {
    for (const BodyPartHit* part : world.FindObjectsOfType<BodyPartHit>()) {
      if (part->BodyPart() != BodyPartType::HeadShot || part->parentArcher.get() == &player) continue;
      if (const auto* collider = part->GetComponent<platform::Collider>()) return collider->bounds().center;
    }
  }
  const Vec3 chest = player.aimTarget->position() + Vec3(0, kChestHeight, 0);
  if (!missOnPurpose_) return chest;
  const platform::Transform* spawn = player.CurrentSpawnPoint();
  const Vec3 across = spawn ? HorizontalProjection(chest - spawn->position()) : Vec3(0);
  // Pushes the point further along the horizontal line of fire, keeping its height. A zero-length
  // direction cannot be normalized, so the chest is returned unchanged.
  return glm::length(across) > 0 ? chest + glm::normalize(across) * kMissMetres : chest;
}

}  // namespace app
