// Sizes its element to what the layout group on the same object needs, per axis: a scroll
// view's content grows with the grid of buttons inside it.
#pragma once

#include "platform/object/Component.h"

namespace platform {

class ContentSizeFitter final : public Component {
 public:
  enum class FitMode { Unconstrained, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Fit();
};

}  // namespace platform
