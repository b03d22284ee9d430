// What every ad format adapter shares, whichever network serves it: its ad unit, whether the
// format is in use, its log name, the first-answer flag the start-up strategy waits on, and the
// hop from the network kit's threads to the main thread. Each network's base adds its kit.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/object/Component.h"
#include "services/AdLifeline.h"
#include "services/AdsSettings.h"

namespace KestrowMediation {

class Print;
class ServicesContext;

class AdUnitScript : public platform::Component {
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
  // For handlers that run on the kit's threads: posts an action to the main thread.
  AdLifeline::Poster OnMainThread() const { return lifeline_->poster(); }
  void Later(float gameSeconds, std::function<void()> action);
  // Releases AdsManager's one-ad lock one second of game time from now.
  void DisableAdsShowingBool();

 private:
  ServicesContext* context_ = nullptr;
  std::unique_ptr<AdLifeline> lifeline_;
};

}  // namespace KestrowMediation
