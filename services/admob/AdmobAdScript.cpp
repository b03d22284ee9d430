/*
 * Looks up the AdMob kit and its initialised flag at each call, and turns a failed load into a
 * later Load on the same adapter.
 */
#include "services/admob/AdmobAdScript.h"

#include "platform/runtime/World.h"
#include "services/AdTiming.h"
#include "services/ServicesContext.h"

namespace KestrowMediation {

platform::AdMobKit& AdmobAdScript::kit() const { return world().Get<platform::AdMobKit>(); }

bool AdmobAdScript::AdmobIsInitialized() const { return context().flags().AdmobIsInitialized; }

void AdmobAdScript::RetryLoad() {
  // Counted before the delay is computed, so the first failure waits RetryDelaySeconds(1).
  ++retryAttempt_;
  Later(RetryDelaySeconds(retryAttempt_), [this] { Load(); });
}

}  // namespace KestrowMediation
