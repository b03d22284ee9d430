// What every MAX format adapter shares: its ad unit, whether the format is in use, its log name,
// the first-answer flag the start-up strategy waits on, and the hop from the kit's threads to the
// main thread. The kit's events of the format are subscribed once, when MAX reports it started.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/object/Component.h"
#include "platform/services/AdMaxKit.h"
#include "services/AdLifeline.h"
#include "services/AdsSettings.h"

namespace KestrowMediation {

class Print;
class ServicesContext;

class MaxAdScript : public platform::Component {
 public:
  std::string ADID;
  bool IsUsing = false;
  std::string adName;
  bool callbackreceived = false;

  void Configure(const AdUnitSettings& unit);
  virtual void Load() = 0;
  // Sets the kit's events of the format to this adapter's handlers.
  void Subscribe();

 protected:
  void Awake() override;
  void OnDestroy() override;

  ServicesContext& context() const { return *context_; }
  const Print& print() const;
  platform::AdMaxKit& kit() const;
  bool MaxMediationIsInitialized() const;
  AdLifeline::Poster OnMainThread() const { return lifeline_->poster(); }
  void Later(float gameSeconds, std::function<void()> action);
  // Releases AdsManager's one-ad lock one second of game time from now.
  void DisableAdsShowingBool();

  virtual void SubscribeEvents() = 0;
  // Clears the kit's events of the format, so none arrives once the adapter is gone.
  virtual void UnsubscribeEvents() = 0;

 private:
  ServicesContext* context_ = nullptr;
  std::unique_ptr<AdLifeline> lifeline_;
  bool subscribed_ = false;
};

}  // namespace KestrowMediation
