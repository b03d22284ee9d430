// How a canvas's units map to pixels. ConstantPixelSize uses scaleFactor as given;
// ScaleWithScreenSize scales a layout made for referenceResolution to the screen, matching its
// width (0), its height (1) or a blend in log space in between.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace platform {

class Screen;

class CanvasScaler final : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1;
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;

  float ComputeScaleFactor(const Screen& screen) const;
};

}  // namespace platform
