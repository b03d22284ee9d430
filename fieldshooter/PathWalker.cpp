/*
 * Steers a figure round its waypoints by turning it a little each frame and stepping along its own
 * forward, so it rounds corners in a curve.
 */
#include "fieldshooter/PathWalker.h"

#include "fieldshooter/Zombie.h"
#include "platform/animation/Animator.h"
#include "platform/runtime/World.h"

namespace {
constexpr float kArrived = 0.2f;
}

void PathWalker::Update() {
  const Zombie* figure = zombie.get();
  const bool walking = figure && figure->currentState() == ZombieState::Walking && !waypoints.empty();
  if (platform::Animator* body = animator.get(); body && body->isActiveAndEnabled()) {
    body->SetBool(walkingParameter, walking);
  }
  if (!walking) return;
  platform::Vec3 offset = waypoints[next_] - transform().position();
  offset.y = 0;
  // Returning here also keeps a near-zero offset away from normalize. The index wraps, so after
  // the last of three points, 2 becomes 0.
  if (glm::length(offset) < kArrived) {
    next_ = (next_ + 1) % waypoints.size();
    return;
  }
  const float deltaTime = world().time().deltaTime;
  const platform::Vec3 heading = glm::normalize(offset);
  transform().SetRotation(
      platform::math::Slerp(transform().rotation(), platform::math::LookRotation(heading), deltaTime * turnRate));
  transform().SetPosition(transform().position() + transform().forward() * (speed * deltaTime));
}
