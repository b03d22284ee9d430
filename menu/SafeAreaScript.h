// Keeps a UI panel inside the screen's safe area (clear of notches and rounded corners) by
// setting its anchors to the safe rectangle's fractions of the screen.
#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/object/Component.h"
#include "platform/ui/RectTransform.h"

class SafeAreaScript final : public platform::Component {
 public:
  platform::Ref<platform::RectTransform> rectTransform;
  platform::Rect safeArea;
  platform::Vec2 minAnchor{0, 0};
  platform::Vec2 maxAnchor{1, 1};
  bool TestReadjust = false;  // fit again every frame

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Fit();
};
