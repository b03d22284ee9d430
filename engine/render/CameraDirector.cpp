/*
 * Each frame picks the enlisted virtual camera that should be live and moves the brain, a real
 * Camera, to its pose. OnRender drives it all: PickLive chooses, SwitchTo starts a blend or a cut
 * when the choice changes, and CurrentPose mixes the stored starting pose with the live view's
 * fresh one. The target is evaluated anew each frame, so a blend follows a view that moves.
 */
#include "platform/render/CameraDirector.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/runtime/World.h"

namespace platform {
namespace {

// Smoothstep: 0 and 1 map to themselves with no slope there, so a blend starts and stops gently;
// 0.25 gives 0.15625.
float EaseInOut(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

CameraDirector::CameraDirector(World& world) : world_(world) { candidates_.reserve(16); }

Camera* CameraDirector::brain() const {
  if (Camera* chosen = brain_.get()) return chosen;
  return Camera::Main(world_);
}

void CameraDirector::SetBrain(Camera* camera) { brain_ = camera; }

float CameraDirector::blendProgress() const {
  if (!blending_ || blendDuration_ <= 0) return 1.0f;
  return math::Clamp01(blendElapsed_ / blendDuration_);
}

void CameraDirector::Enlist(VirtualCamera& camera) {
  // Removing first keeps one entry per camera, and enlisting again gives it a newer order.
  Leave(camera);
  candidates_.push_back({&camera, ++enableCounter_});
}

void CameraDirector::Leave(VirtualCamera& camera) {
  std::erase_if(candidates_, [&](const Candidate& c) { return c.camera == &camera; });
}

VirtualCamera* CameraDirector::PickLive() const {
  const Candidate* best = nullptr;
  for (const Candidate& c : candidates_) {
    // The highest priority wins, and among equals the one enlisted last. Orders do not repeat, so
    // the position in the list does not matter.
    if (!best || c.camera->priority > best->camera->priority ||
        (c.camera->priority == best->camera->priority && c.enabledOrder > best->enabledOrder)) {
      best = &c;
    }
  }
  return best ? best->camera : nullptr;
}

CameraPose CameraDirector::PoseOf(const Camera& camera) {
  return {camera.transform().position(), camera.transform().rotation(), camera.fieldOfView};
}

void CameraDirector::Apply(const CameraPose& pose, Camera& camera) {
  camera.transform().SetPositionAndRotation(pose.position, pose.rotation);
  camera.fieldOfView = pose.fieldOfView;
}

void CameraDirector::SwitchTo(VirtualCamera* next, const Camera* brain) {
  // A view that was live and has since been destroyed still counts as the view blended from.
  const bool fromAnotherView = hadLive_;
  live_ = next;
  hadLive_ = next != nullptr;
  // The first view, a missing brain or a blendTime of zero or less makes a cut instead of a blend.
  blending_ = next && brain && fromAnotherView && blendTime > 0;
  if (!blending_) return;
  // Blending from where the brain is now also covers a switch in the middle of a blend.
  blendFrom_ = PoseOf(*brain);
  blendElapsed_ = 0;
  blendDuration_ = blendTime;
}

CameraPose CameraDirector::CurrentPose(const CameraPose& target) {
  if (!blending_) return target;
  if (blendElapsed_ >= blendDuration_) {
    blending_ = false;
    return target;
  }
  const float t = EaseInOut(blendProgress());
  return {math::Lerp(blendFrom_.position, target.position, t), math::Slerp(blendFrom_.rotation, target.rotation, t),
          math::Lerp(blendFrom_.fieldOfView, target.fieldOfView, t)};
}

void CameraDirector::OnRender() {
  Camera* camera = brain();
  VirtualCamera* next = PickLive();
  // The frame of the switch adds no time, so a blend starts exactly at the brain's old pose.
  if (next != live_.get()) {
    SwitchTo(next, camera);
  } else if (blending_) {
    blendElapsed_ += world_.time().Delta(ignoreTimeScale);
  }
  // Comes after the switch, so that losing the last view is still recorded; the brain then stays
  // where it was.
  if (!next || !camera) return;
  Apply(CurrentPose(next->Evaluate()), *camera);
}

}  // namespace platform
