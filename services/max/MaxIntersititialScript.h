// MAX's interstitial unit.
#pragma once

#include <string_view>

#include "services/max/MaxFullScreenScript.h"

namespace KestrowMediation {

// Supplies the interstitial calls behind the shared full-screen cycle. The retry count it exposes
// is the base class's own, raised by a failed load and cleared by a filled one.
class MaxIntersititialScript final : public MaxFullScreenScript {
 public:
  MaxIntersititialScript();

  void Show(std::string_view _placement);
  int interstitialRetryAttempt() const { return retryAttempt_; }

 private:
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void KitLoad() override;
  bool KitIsReady() const override;
  void KitShow() override;
};

}  // namespace KestrowMediation
