// What every MAX format adapter adds to the shared adapter state: the MAX kit and its initialised
// flag. The kit's events of the format are subscribed once, when MAX reports it started, and
// cleared when the adapter goes.
#pragma once

#include "platform/services/AdMaxKit.h"
#include "services/AdUnitScript.h"

namespace KestrowMediation {

class MaxAdScript : public AdUnitScript {
 public:
  // Sets the kit's events of the format to this adapter's handlers.
  void Subscribe();

 protected:
  void OnDestroy() override;

  platform::AdMaxKit& kit() const;
  bool MaxMediationIsInitialized() const;

  virtual void SubscribeEvents() = 0;
  // Clears the kit's events of the format, so none arrives once the adapter is gone.
  virtual void UnsubscribeEvents() = 0;

 private:
  bool subscribed_ = false;
};

}  // namespace KestrowMediation
