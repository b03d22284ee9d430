/*
 * Works out a camera pose from the object's own transform and its optional follow and look-at
 * targets. While enabled, it is enlisted with the world's CameraDirector, if there is one. Targets
 * are kept as object references and resolved to transforms on each read, giving null when no
 * object is set.
 */
#include "platform/render/VirtualCamera.h"

#include "platform/render/CameraDirector.h"
#include "platform/runtime/World.h"

namespace platform {
namespace {

Transform* TransformOf(const Ref<GameObject>& object) { return object ? &object->transform() : nullptr; }
GameObject* ObjectOf(Transform* target) { return target ? &target->gameObject() : nullptr; }

}  // namespace

Transform* VirtualCamera::follow() const { return TransformOf(follow_); }
void VirtualCamera::SetFollow(Transform* target) { follow_ = ObjectOf(target); }
Transform* VirtualCamera::lookAt() const { return TransformOf(lookAt_); }
void VirtualCamera::SetLookAt(Transform* target) { lookAt_ = ObjectOf(target); }

CameraPose VirtualCamera::Evaluate() const {
  CameraPose pose{transform().position(), transform().rotation(), fieldOfView};
  if (const Transform* target = follow()) pose.position = target->position() + followOffset;
  if (const Transform* target = lookAt()) {
    // Aims from the position after following, so the follow step has to come first.
    const Vec3 toTarget = target->position() - pose.position;
    // A target within a millionth of a unit gives no usable direction; the object's own rotation
    // stands.
    if (glm::length2(toTarget) > 1e-12f) pose.rotation = math::LookRotation(toTarget);
  }
  return pose;
}

void VirtualCamera::OnEnable() {
  if (auto* director = world().TryGet<CameraDirector>()) director->Enlist(*this);
}

void VirtualCamera::OnDisable() {
  if (auto* director = world().TryGet<CameraDirector>()) director->Leave(*this);
}

}  // namespace platform
