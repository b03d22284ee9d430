// The desktop's one-button alert dialog: a modal panel on the overlay layer with the title, the
// message and one button at its lower right; pointers never reach the game below.
#pragma once

#include <functional>

#include "engine/sdk/overlay/OverlayLayer.h"
#include "platform/services/AlertKit.h"

namespace engine {

class AlertOverlay final : public platform::AlertKit {
 public:
  explicit AlertOverlay(OverlayLayer& layer) : layer_(layer) {}

  void ShowAlert(const platform::AlertDialog& dialog, std::function<void()> onPositive) override;
  bool IsShowing() const override { return static_cast<bool>(open_.get()); }

  // The open alert's backdrop, or null.
  platform::GameObject* openAlert() const { return open_.get(); }

 private:
  OverlayLayer& layer_;
  platform::Ref<platform::GameObject> open_;  // the latest alert shown
};

}  // namespace engine
