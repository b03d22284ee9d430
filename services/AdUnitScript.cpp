/*
 * Gives an ad adapter its unit settings and, in Awake, the services context and lifeline that
 * print() and OnMainThread() dereference.
 */
#include "services/AdUnitScript.h"

#include "platform/runtime/World.h"
#include "services/AdTiming.h"
#include "services/AdsManager.h"
#include "services/ServicesContext.h"

namespace KestrowMediation {

void AdUnitScript::Configure(const AdUnitSettings& unit) {
  ADID = unit.adUnitId;
  IsUsing = unit.isUsing;
  adName = unit.adName;
}

void AdUnitScript::Awake() {
  context_ = &world().Get<ServicesContext>();
  lifeline_ = std::make_unique<AdLifeline>(context_->mainThreadQueueHandle());
}

const Print& AdUnitScript::print() const { return context_->print(); }

// The release takes its lock count now, not when it runs, so a lock taken during that second stays
// held.
void AdUnitScript::DisableAdsShowingBool() { Later(1.0f, AdsManager::AdShowingLockRelease()); }

void AdUnitScript::Later(float gameSeconds, std::function<void()> action) {
  StartCoroutine(After(gameSeconds, std::move(action)));
}

}  // namespace KestrowMediation
