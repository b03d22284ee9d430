// What every AdMob format adapter adds to the shared adapter state: the AdMob kit, its
// initialised flag, and the failed-load counter with its capped back-off.
#pragma once

#include "platform/services/AdMobKit.h"
#include "services/AdUnitScript.h"

namespace KestrowMediation {

class AdmobAdScript : public AdUnitScript {
 protected:
  platform::AdMobKit& kit() const;
  bool AdmobIsInitialized() const;
  // Counts a failed load and loads again after the back-off delay.
  void RetryLoad();
  int retryAttempt() const { return retryAttempt_; }

 private:
  int retryAttempt_ = 0;  // never reset
};

}  // namespace KestrowMediation
