/*
 * Start records the resting rotations, OnDrag turns model and stage by the same angle, and Update
 * blends both back to rest whenever isDragging is false. Either object may be absent.
 */
#include "menu/BikeDragRotatePanel.h"

#include <algorithm>

#include "platform/runtime/World.h"

namespace {
// Normalised linear interpolation along the shorter way.
platform::Quat Nlerp(const platform::Quat& from, const platform::Quat& to, float t) {
  // A quaternion and its negation are the same rotation; flipping the sign keeps the blend on the
  // shorter arc.
  const platform::Quat target = glm::dot(from, to) < 0 ? -to : to;
  return glm::normalize(from * (1 - t) + target * t);
}
}  // namespace

void BikeDragRotatePanel::Start() {
  if (StageTransform) initialRotation = StageTransform->transform().localRotation();
  if (ModelTransform) ModelInitialRotation = ModelTransform->transform().localRotation();
}

void BikeDragRotatePanel::OnDrag(platform::PointerEventData& eventData) {
  // Dragging 10 pixels right at speed 0.2 gives -2 degrees.
  const float angle = rotationSpeed * -eventData.delta.x;
  if (ModelTransform) ModelTransform->transform().Rotate({0, angle, 0}, true);
  if (StageTransform) {
    platform::Transform& stage = StageTransform->transform();
    stage.SetLocalRotation(stage.localRotation() * platform::math::AngleAxis(angle, {0, 0, 1}));
  }
}

void BikeDragRotatePanel::Update() {
  if (isDragging) return;
  // A 0.02 s frame at speed 5 covers 0.1 of the remaining turn; the upper clamp stops a long frame
  // overshooting.
  const float t = std::clamp(world().time().deltaTime * returnSpeed, 0.0f, 1.0f);
  if (StageTransform) {
    platform::Transform& stage = StageTransform->transform();
    stage.SetLocalRotation(Nlerp(stage.localRotation(), initialRotation, t));
  }
  if (ModelTransform) {
    platform::Transform& model = ModelTransform->transform();
    model.SetLocalRotation(Nlerp(model.localRotation(), ModelInitialRotation, t));
  }
}
