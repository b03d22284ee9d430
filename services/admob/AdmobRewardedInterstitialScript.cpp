/*
 * Configures the shared rewarding cycle for the rewarded interstitial format. The constructor
 * passes the log texts, the error prefix and the revenue function, which forwards the value, unit
 * id and placement to analytics. With logRefusedShow false, a show refused while an ad is held
 * leaves no log line.
 */
#include "services/admob/AdmobRewardedInterstitialScript.h"

#include "services/AnalyticsManager.h"

namespace KestrowMediation {

namespace {

void Report(const AnalyticsManager& analytics, const platform::AdValue& value, const std::string& id,
            const std::string& placement) {
  analytics.RewardedInterstitialAdmobEvent(value, id, placement);
}

}  // namespace

AdmobRewardedInterstitialScript::AdmobRewardedInterstitialScript()
    : AdmobRewardingScript(platform::AdKitFormat::RewardedInterstitial, &Report,
                           {.loaded = " Video Loaded event received",
                            .openFailed = " Open Failed event received",
                            .giveRewardError = "GiveRewardInterstitial_Admob : ",
                            .logRefusedShow = false}) {}

}  // namespace KestrowMediation
