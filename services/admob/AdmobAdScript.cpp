#include "services/admob/AdmobAdScript.h"

#include "platform/runtime/World.h"
#include "services/AdTiming.h"
#include "services/AdsManager.h"
#include "services/ServicesContext.h"

namespace KestrowMediation {

void AdmobAdScript::Configure(const AdUnitSettings& unit) {
  ADID = unit.adUnitId;
  IsUsing = unit.isUsing;
  adName = unit.adName;
}

void AdmobAdScript::Awake() {
  context_ = &world().Get<ServicesContext>();
  lifeline_ = std::make_unique<AdLifeline>(context_->mainThreadQueueHandle());
}

const Print& AdmobAdScript::print() const { return context_->print(); }

platform::AdMobKit& AdmobAdScript::kit() const { return world().Get<platform::AdMobKit>(); }

bool AdmobAdScript::AdmobIsInitialized() const { return context_->flags().AdmobIsInitialized; }

void AdmobAdScript::DisableAdsShowingBool() { Later(1.0f, AdsManager::AdShowingLockRelease()); }

void AdmobAdScript::Later(float gameSeconds, std::function<void()> action) {
  StartCoroutine(After(gameSeconds, std::move(action)));
}

void AdmobAdScript::RetryLoad() {
  ++retryAttempt_;
  Later(RetryDelaySeconds(retryAttempt_), [this] { Load(); });
}

}  // namespace KestrowMediation
