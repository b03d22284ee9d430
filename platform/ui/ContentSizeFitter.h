// Sizes its element to what the layout group on the same object needs, per axis: a scroll
// view's content grows with the grid of buttons inside it.
#pragma once

#include "platform/ui/LayoutController.h"

namespace platform {

class ContentSizeFitter final : public LayoutController {
 public:
  enum class FitMode { Unconstrained, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Fit();
  bool TakeSettingsChange() override;

 private:
  FitMode lastHorizontal_ = FitMode::Unconstrained;
  FitMode lastVertical_ = FitMode::Unconstrained;
  bool settingsKnown_ = false;
};

}  // namespace platform
