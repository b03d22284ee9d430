// The camera that follows one arrow: it rides on the arrow's camera object, looks at the arrow
// (or at its pushed visual child after a miss) and, once the arrow has arrived, drifts to its
// resting point. While its object is shown, a full-screen overlay swallows touches.
#pragma once

#include "core/CamLookAtTarget.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class ArrowCamera final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> touchCancleImage;
  platform::Ref<platform::GameObject> arrow;
  platform::Ref<platform::GameObject> arrowChild;
  platform::Ref<platform::GameObject> followPos_2;
  float camFinalActionLerpSpeed = 2;
  bool isArrowReached = false;
  platform::Ref<platform::GameObject> arrowCamera;
  CamLookAtTarget camLookAtTarget = CamLookAtTarget::OnHitObj;

  void LookAtTarget(CamLookAtTarget lookAt) { camLookAtTarget = lookAt; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void ShowOverlay(bool show) const;
};
