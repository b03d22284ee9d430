// What every AdMob format adapter shares: its ad unit, whether the format is in use, its log
// name, the first-answer flag the start-up strategy waits on, the failed-load counter with its
// capped back-off, and the hop from the kit's threads to the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/object/Component.h"
#include "platform/services/AdMobKit.h"
#include "services/AdLifeline.h"
#include "services/AdsSettings.h"

namespace KestrowMediation {

class Print;
class ServicesContext;

class AdmobAdScript : public platform::Component {
 public:
  std::string ADID;
  bool IsUsing = false;
  std::string adName;
  bool callbackreceived = false;

  void Configure(const AdUnitSettings& unit);
  virtual void Load() = 0;

 protected:
  void Awake() override;

  ServicesContext& context() const { return *context_; }
  const Print& print() const;
  platform::AdMobKit& kit() const;
  bool AdmobIsInitialized() const;
  // For handlers that run on the kit's threads: posts an action to the main thread.
  AdLifeline::Poster OnMainThread() const { return lifeline_->poster(); }
  void Later(float gameSeconds, std::function<void()> action);
  // Releases AdsManager's one-ad lock one second of game time from now.
  void DisableAdsShowingBool();
  // Counts a failed load and loads again after the back-off delay.
  void RetryLoad();
  int retryAttempt() const { return retryAttempt_; }

 private:
  ServicesContext* context_ = nullptr;
  std::unique_ptr<AdLifeline> lifeline_;
  int retryAttempt_ = 0;  // never reset
};

}  // namespace KestrowMediation
