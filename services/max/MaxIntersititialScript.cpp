/*
 * Binds the shared full-screen cycle to the kit's interstitial calls for ADID. Show checks
 * readiness and hands over to the base class, which comes back through KitShow, as its loads come
 * back through KitLoad.
 */
#include "services/max/MaxIntersititialScript.h"

#include "services/AnalyticsManager.h"
#include "services/ServicesContext.h"

namespace KestrowMediation {

namespace {

void Report(const AnalyticsManager& analytics, const platform::MaxAdInfo& adInfo, const std::string& placement) {
  analytics.InterstitialMaxEvent(adInfo, placement);
}

}  // namespace

MaxIntersititialScript::MaxIntersititialScript()
    : MaxFullScreenScript({.displayFailed = " failed to display with error code: ", .report = &Report}) {}

void MaxIntersititialScript::Show(std::string_view _placement) {
  // Leaving here keeps the one-ad lock untaken, since no hidden event would follow to release it.
  if (!IsReady()) return;
  print().Message(Print::Tag::AdsCall, adName, "True");
  ShowUnit(_placement);
}

void MaxIntersititialScript::SubscribeEvents() { kit().SetInterstitialEvents(Events()); }
// The empty set takes the place of handlers that capture this object.
void MaxIntersititialScript::UnsubscribeEvents() { kit().SetInterstitialEvents({}); }
void MaxIntersititialScript::KitLoad() { kit().LoadInterstitial(ADID); }
bool MaxIntersititialScript::KitIsReady() const { return kit().IsInterstitialReady(ADID); }
void MaxIntersititialScript::KitShow() { kit().ShowInterstitial(ADID); }

}  // namespace KestrowMediation
