/*
 * Configures the shared rewarding cycle for the rewarded format. The constructor passes the log
 * texts, the error prefix and the revenue function, and with logRefusedShow true a held ad that
 * cannot be shown is logged as not ready.
 */
#include "services/admob/AdmobRewardedVideoScript.h"

#include "services/AnalyticsManager.h"

namespace KestrowMediation {

namespace {

void Report(const AnalyticsManager& analytics, const platform::AdValue& value, const std::string& id,
            const std::string& placement) {
  analytics.RewardedAdmobEvent(value, id, placement);
}

}  // namespace

AdmobRewardedVideoScript::AdmobRewardedVideoScript()
    : AdmobRewardingScript(platform::AdKitFormat::Rewarded, &Report,
                           {.loaded = " Loaded event received",
                            .openFailed = " Closed event received",
                            .giveRewardError = "GiveReward_Admob : ",
                            .logRefusedShow = true}) {}

}  // namespace KestrowMediation
