// AdMob's interstitial format; two instances with their own ad units serve the regular
// interstitial and the splash interstitial.
#pragma once

#include <string_view>

#include "services/admob/AdmobFullScreenScript.h"

namespace KestrowMediation {

class AdmobIntersititialScript final : public AdmobFullScreenScript {
 public:
  AdmobIntersititialScript();

  void Show(std::string_view _placement);
  int interstitialRetryAttempt() const { return retryAttempt(); }

 private:
  void OnLoaded() override;
  void OnLoadFailed(const platform::AdError& error) override;
  void OnClosed() override;
  void OnOpenFailed(const platform::AdError& error) override;
};

}  // namespace KestrowMediation
