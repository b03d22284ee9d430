#include "services/max/MaxAdScript.h"

#include "platform/runtime/World.h"
#include "services/AdTiming.h"
#include "services/AdsManager.h"
#include "services/ServicesContext.h"

namespace KestrowMediation {

void MaxAdScript::Configure(const AdUnitSettings& unit) {
  ADID = unit.adUnitId;
  IsUsing = unit.isUsing;
  adName = unit.adName;
}

void MaxAdScript::Awake() {
  context_ = &world().Get<ServicesContext>();
  lifeline_ = std::make_unique<AdLifeline>(context_->mainThreadQueueHandle());
}

void MaxAdScript::Subscribe() {
  subscribed_ = true;
  SubscribeEvents();
}

void MaxAdScript::OnDestroy() {
  if (subscribed_) UnsubscribeEvents();
}

const Print& MaxAdScript::print() const { return context_->print(); }

platform::AdMaxKit& MaxAdScript::kit() const { return world().Get<platform::AdMaxKit>(); }

bool MaxAdScript::MaxMediationIsInitialized() const { return context_->flags().MaxMediationIsInitialized; }

void MaxAdScript::DisableAdsShowingBool() { Later(1.0f, AdsManager::AdShowingLockRelease()); }

void MaxAdScript::Later(float gameSeconds, std::function<void()> action) {
  StartCoroutine(After(gameSeconds, std::move(action)));
}

}  // namespace KestrowMediation
