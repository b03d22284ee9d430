// The trajectory preview of the player's shot: while the player aims, a line along the parabola
// the projectile will follow from the launch point at the archer's speed (shown once the draw
// animation reaches its ready frame), and from the second turn on the previous shot's parabola
// as a second line. Pure arithmetic on the launch point and speed; no physics queries.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

class ArcheryPlayer;
class DrawScroller;

namespace platform {
class LineRenderer;
}  // namespace platform

class DrawProjection final : public platform::Component {
 public:
  platform::Ref<ArcheryPlayer> archeryPlayer;
  platform::Ref<DrawScroller> drawScroller;
  platform::Ref<platform::LineRenderer> lineRenderer_Current;
  platform::Ref<platform::LineRenderer> lineRenderer_Last;
  platform::Ref<platform::GameObject> readout;  // the angle read-out, shown during the player's turns
  int maxPoints = 50;
  float timeStep = 0.1f;
  platform::Vec3 upRotationOffset{0, 0, 0};
  platform::Vec3 horizontalOffset{0, 0, 0};
  std::vector<platform::Vec3> points;
  platform::Vec3 startingPosition{0, 0, 0};
  platform::Vec3 startingVelocity{0, 0, 0};
  bool isActivated = false;

  // The player's weapon has reached its ready frame.
  bool ShowProjection() const;
  // On at the start of the player's turn, off at the shot.
  void SetAimArc(bool status);
  void SetLastAimArc(bool status);

 protected:
  void Start() override;
  void Update() override;

 private:
  // maxPoints points along the parabola from the launch point at `velocity`, into `out`.
  // False without a launch point.
  bool Parabola(const platform::Vec3& velocity, std::vector<platform::Vec3>& out) const;

  std::vector<platform::Vec3> lastPoints_;
};
