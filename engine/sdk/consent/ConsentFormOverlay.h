// The desktop consent form: a modal on the overlay layer asking for consent to the eleven IAB
// TCF purposes. The first page offers "Consent", "Do not consent" and "Manage options"; the
// second lists the purposes as switches with "Confirm choices". The choice is handed over as the
// purpose-consent string, purpose 1 first, and the form closes.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/sdk/overlay/OverlayLayer.h"

namespace engine {

class ConsentFormOverlay {
 public:
  using Chosen = std::function<void(const std::string& purposes)>;
  static constexpr int kPurposeCount = 11;

  // Shows the first page at once.
  ConsentFormOverlay(OverlayLayer& layer, std::string appName, Chosen chosen);

  // The form's backdrop while it is open, else null.
  platform::GameObject* openForm() const { return form_.get(); }

 private:
  void ShowFirstPage();
  void ShowManageOptions();
  void Choose(const std::string& purposes);
  platform::RectTransform& NewPage(platform::Vec2 size);

  OverlayLayer& layer_;
  std::string appName_;
  Chosen chosen_;
  std::array<bool, kPurposeCount> granted_{};
  platform::Ref<platform::GameObject> form_;
  platform::Ref<platform::GameObject> page_;
};

}  // namespace engine
