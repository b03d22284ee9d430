/*
 * Samples the ballistic path of the coming shot into one line while the player aims, and redraws
 * the previous shot on a second. SetAimArc(true) opens a turn by redrawing the old velocity
 * through SetLastAimArc; after that, Update overwrites startingVelocity and points on each frame
 * the weapon is ready. SetAimArc(false) empties both lines but keeps startingVelocity, and the
 * next turn's redraw depends on that.
 */
#include "clash/preview/DrawProjection.h"

#include <algorithm>

#include "clash/player/ArcheryPlayer.h"
#include "clash/preview/DrawScroller.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/runtime/World.h"

using platform::LineRenderer;
using platform::Vec3;

namespace {

// Dropping the points on hiding means that a line enabled again before its next SetPositions
// starts empty and does not flash the old curve.
void ShowLine(LineRenderer* line, bool visible) {
  if (!line) return;
  if (!visible) line->SetPositionCount(0);
  line->SetEnabled(visible);
}

}  // namespace

// Both parabolas are rewritten every aiming frame: their room is taken once.
void DrawProjection::Start() {
  points.reserve(static_cast<std::size_t>(std::max(maxPoints, 0)));
  lastPoints_.reserve(static_cast<std::size_t>(std::max(maxPoints, 0)));
}

bool DrawProjection::ShowProjection() const {
  const ArcheryPlayer* player = archeryPlayer.get();
  return player && player->ReadyToShoot();
}

// Samples start + v * t + g * t * t / 2 at t = k * timeStep, so the default 50 points cover 0 to
// 4.9 s. With gravity -10 and an upward speed of 10, the point at k = 10 (t = 1) lies 10 - 5 = 5
// above the start. Without a launch point `out` keeps its old contents.
bool DrawProjection::Parabola(const Vec3& velocity, std::vector<Vec3>& out) const {
  const ArcheryPlayer* player = archeryPlayer.get();
  const platform::Transform* launch = player ? player->CurrentSpawnPoint() : nullptr;
  if (!launch) return false;
  const Vec3 start = launch->position() + horizontalOffset;
  const float gravityY = world().Get<platform::Physics>().gravity().y;
  out.clear();
  for (int k = 0; k < maxPoints; ++k) {
    const float t = static_cast<float>(k) * timeStep;
    out.push_back(start + velocity * t + Vec3(0, 0.5f * gravityY * t * t, 0));
  }
  return true;
}

void DrawProjection::Update() {
  if (!isActivated || !ShowProjection()) return;
  const ArcheryPlayer& player = *archeryPlayer;
  const platform::Transform* launch = player.CurrentSpawnPoint();
  if (!launch) return;
  startingPosition = launch->position() + horizontalOffset;
  // Projectile::ShootArc throws along the launch point's up axis at shootPower, so a non-zero
  // upRotationOffset bends the preview away from that flight.
  startingVelocity = (launch->up() + upRotationOffset) * player.shootPower;
  if (!Parabola(startingVelocity, points)) return;
  if (LineRenderer* line = lineRenderer_Current.get()) line->SetPositions(points);
}

void DrawProjection::SetAimArc(bool status) {
  SetLastAimArc(status);
  isActivated = status;
  if (status) {
    if (LineRenderer* line = lineRenderer_Current.get()) line->SetEnabled(true);
    if (platform::GameObject* shown = readout.get()) shown->SetActive(true);
    return;
  }
  ShowLine(lineRenderer_Current.get(), false);
  if (DrawScroller* scroller = drawScroller.get()) scroller->SetGhostAngle();
  // Out of the player's turn the read-out would only hide the arena; the ghost waits with it.
  if (platform::GameObject* shown = readout.get()) shown->SetActive(false);
}

// The previous shot flew with the last velocity previewed; drawn from where the archer stands now.
void DrawProjection::SetLastAimArc(bool status) {
  LineRenderer* line = lineRenderer_Last.get();
  if (!status) {
    ShowLine(line, false);
    return;
  }
  // Empty points mean that no frame has been previewed yet, so there is no earlier velocity to
  // redraw.
  if (line && !points.empty() && Parabola(startingVelocity, lastPoints_)) line->SetPositions(lastPoints_);
  if (line) line->SetEnabled(true);
}
