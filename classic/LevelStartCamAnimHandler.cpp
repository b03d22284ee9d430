/*
 * Start puts the mode on Hold and launches Flight, which moves the rig a little each frame until
 * Landed holds. Landing and skipping both go through StartGamePlay, which switches the mode to
 * Play and raises onStartGame. The canStartGame flag ties them together: it ends a running flight
 * and lets the start happen once.
 */
#include "classic/LevelStartCamAnimHandler.h"

#include "core/GameplayManager.h"
#include "core/StringsScript.h"
#include "platform/runtime/World.h"

namespace {

// Closer than this to the shooting pose counts as landed.
constexpr float kLandedTolerance = 0.001f;

}  // namespace

void LevelStartCamAnimHandler::Start() {
  canStartGame = false;
  StringsScript::classicModeState() = ClassicModeState::Hold;
  AnimateCamera();
}

void LevelStartCamAnimHandler::AnimateCamera() {
  // Two flights at once would both move the rig, so the running one is stopped first.
  StopCoroutine(flight_);
  flight_ = StartCoroutine(Flight());
}

bool LevelStartCamAnimHandler::Landed() const {
  const platform::Transform& rig = cameraBaseToMove->transform();
  // Position and rotation ease at separate speeds, so both must be close before the flight ends.
  return glm::length(rig.localPosition()) <= kLandedTolerance &&
         platform::math::Angle(rig.localRotation(), platform::math::Identity()) <= kLandedTolerance;
}

bool LevelStartCamAnimHandler::LoadingScreenShown() {
  const platform::GameObject* screen = GameplayManager::loadingScreen().get();
  return screen && screen->activeInHierarchy();
}

platform::Routine LevelStartCamAnimHandler::Flight() {
  if (listOfMovePoints.empty() || !cameraBaseToMove) co_return;
  const int pick = world().random().Range(0, static_cast<int>(listOfMovePoints.size()));
  if (const auto& point = listOfMovePoints[static_cast<std::size_t>(pick)]) {
    cameraBaseToMove->transform().SetPositionAndRotation(point->transform().position(), point->transform().rotation());
  }
  // The level opens behind the loading screen; the flight waits at its viewpoint to be seen.
  while (LoadingScreenShown()) {
    // A skip can come while the loading screen is still up.
    if (canStartGame) co_return;
    co_await platform::NextFrame{};
  }
  while (true) {
    if (canStartGame || !cameraBaseToMove) co_return;
    if (Landed()) {
      StartGamePlay();
      co_return;
    }
    platform::Transform& rig = cameraBaseToMove->transform();
    const float dt = world().time().deltaTime;
    // Each frame removes a share of the remaining offset: 0.02 s at speed 3 takes off 6%. The
    // clamp keeps a long frame from overshooting the origin.
    rig.SetLocalPosition(rig.localPosition() - rig.localPosition() * platform::math::Clamp01(dt * lerpSpeed));
    rig.SetLocalRotation(platform::math::Slerp(rig.localRotation(), platform::math::Identity(), dt * rotationSpeed));
    co_await platform::NextFrame{};
  }
}

void LevelStartCamAnimHandler::StartGamePlay() {
  if (canStartGame) return;
  if (cameraBaseToMove) {
    // Snaps the rig to the exact pose, since a skip can come anywhere along the flight.
    cameraBaseToMove->transform().SetLocalPosition({0, 0, 0});
    cameraBaseToMove->transform().SetLocalRotation(platform::math::Identity());
  }
  // Set before the event, so a handler that calls back in returns at the guard above.
  canStartGame = true;
  StringsScript::classicModeState() = ClassicModeState::Play;
  onStartGame.Invoke();
}
