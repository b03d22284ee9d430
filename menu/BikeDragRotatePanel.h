// A UI panel over a 3D preview: dragging across it spins the model about the world's up axis and
// its turntable about the turntable's own z axis; released, both glide back to where they began.
#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/ui/EventHandlers.h"

class BikeDragRotatePanel final : public platform::Component,
                                  public platform::IBeginDragHandler,
                                  public platform::IDragHandler,
                                  public platform::IEndDragHandler {
 public:
  platform::Ref<platform::GameObject> ModelTransform;
  platform::Ref<platform::GameObject> StageTransform;
  float rotationSpeed = 0.2f;  // degrees per pixel
  float returnSpeed = 5;
  platform::Quat initialRotation{1, 0, 0, 0};  // the turntable's
  platform::Quat ModelInitialRotation{1, 0, 0, 0};
  bool isDragging = false;

  void OnBeginDrag(platform::PointerEventData& eventData) override { isDragging = true; }
  void OnDrag(platform::PointerEventData& eventData) override;
  void OnEndDrag(platform::PointerEventData& eventData) override { isDragging = false; }

 protected:
  void Start() override;
  void Update() override;
};
