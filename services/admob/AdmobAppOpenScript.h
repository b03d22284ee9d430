// AdMob's app-open format: held until shown, shown only within four hours of its load (on the
// device clock, which counts the hours the game spent suspended), and without the first-answer
// flag (the start-up strategy never waits on it).
#pragma once

#include "services/admob/AdmobFullScreenScript.h"

namespace KestrowMediation {

class AdmobAppOpenScript final : public AdmobFullScreenScript {
 public:
  AdmobAppOpenScript();

  void Show();
  // Device-clock seconds of the last filled load.
  double loadTime = 0;
  int appopenRetryAttempt() const { return retryAttempt(); }

 private:
  bool IsAdAvailable() const;
  void OnLoaded() override;
  void OnLoadFailed(const platform::AdError& error) override;
  void OnClosed() override;
  void OnOpenFailed(const platform::AdError& error) override;
};

}  // namespace KestrowMediation
