#include "engine/physics/WorldPose.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 64;  // deeper hierarchies take the two walks

}  // namespace

// The position is carried up as TransformPoint carries it; the rotations are multiplied from the
// root down, in the order rotation() multiplies them.
WorldPose WorldPoseOf(const platform::Transform& transform) {
  const platform::Quat* rotations[kMaxDepth];
  int depth = 0;
  platform::Vec3 position = transform.localPosition();
  rotations[depth++] = &transform.localRotation();
  for (const platform::Transform* p = transform.parent(); p; p = p->parent()) {
    if (depth == kMaxDepth) return {transform.position(), transform.rotation()};
    position = p->localPosition() + p->localRotation() * (p->localScale() * position);
    rotations[depth++] = &p->localRotation();
  }
  platform::Quat rotation = *rotations[depth - 1];
  for (int i = depth - 2; i >= 0; --i) rotation = rotation * *rotations[i];
  return {position, rotation};
}

}  // namespace engine
