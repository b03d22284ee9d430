// Remote configuration through the stand-in Firebase: fetched values reaching SDKManager, the
// persisted "ShowInternetDialogue", and the launches whose fetch fails and keep the defaults.
#include <gtest/gtest.h>

#include "services/ServicesTestWorld.h"

namespace servicestest {
namespace {

using nlohmann::json;

ServicesWorld& StartAndSettle(ServicesWorld& launch) {
  launch.sdk->StartMediationPlugin();
  launch.RunSeconds(8);
  return launch;
}

TEST(RemoteValues, FetchedValuesReachSDKManagerAndOpenTheFirebaseGate) {
  TempFolder save;
  ServicesWorld launch(save.path(), {.remoteConfig = json{{"Reviewbool", true},
                                                          {"AdTime", 35.5},
                                                          {"StartAdTime", "60"},
                                                          {"RandomsAdsTimer", 90},
                                                          {"AdsLoadingStrategy", 2},
                                                          {"AdmobInterOnStart", "true"},
                                                          {"RewardedInterTimer", 120},
                                                          {"EnableMaxApplicationAds", true},
                                                          {"ShowInternetDialogue", true}}});
  StartAndSettle(launch);
  const KestrowMediation::SDKManager& sdk = *launch.sdk;
  EXPECT_TRUE(launch.flags().FirebaseInitialized);
  EXPECT_TRUE(sdk.REVIEW_BOOL);
  EXPECT_EQ(sdk.AD_TIME, 35.5);
  EXPECT_EQ(sdk.START_AD_TIME, 60);
  EXPECT_EQ(sdk.RANDOM_ADS_TIMER, 90);
  EXPECT_EQ(sdk.ADS_LOADING_STRATEGY, 2);
  EXPECT_TRUE(sdk.AdmobInterOnStart);
  EXPECT_EQ(sdk.RewardedInterTimer, 120);
  EXPECT_TRUE(sdk.EnableMaxApplicationAds);
  EXPECT_EQ(launch.store->GetInt("InternetDialogueValue", 0), 1);
  EXPECT_EQ(launch.remote->fetchCount(), 1);  // one fetch per launch
  // The fetched values apply from the splash step on, and the report sees Firebase started.
  EXPECT_TRUE(launch.ads.TimeOf("ShowSplashAd 1 true"));
  EXPECT_TRUE(launch.ads.TimeOf("ArmRandomAds 90"));
  EXPECT_EQ(launch.Analytics("FirebaseAnalytics", "SetAnalyticsCollectionEnabled").size(), 1u);
  // ShowVerbose stayed off: the services' logs were switched to quiet.
  EXPECT_TRUE(launch.ads.TimeOf("SetMaxVerbose false"));
  EXPECT_EQ(launch.remote->logLevel(), platform::FirebaseLogLevel::Error);
  EXPECT_EQ(launch.Analytics("Adjust", "SetLogLevel").at(0)["logLevel"], "Suppress");
}

TEST(RemoteValues, FetchedShowInternetDialogueBecomesTheNextLaunchsDefault) {
  TempFolder save;
  {
    ServicesWorld first(save.path(), {.remoteConfig = json{{"ShowInternetDialogue", true}}});
    StartAndSettle(first);
  }
  std::filesystem::remove(save.path() / "remote-config.json");
  ServicesWorld second(save.path());
  StartAndSettle(second);
  EXPECT_FALSE(second.flags().FirebaseInitialized);
  const auto& values = second.remoteValues->RemoteConfigValues;
  const auto entry =
      std::find_if(values.begin(), values.end(), [](const auto& e) { return e.first == "ShowInternetDialogue"; });
  ASSERT_NE(entry, values.end());
  EXPECT_EQ(std::get<bool>(entry->second), true);
  EXPECT_TRUE(second.sdk->ShowInternetDialogue());
}

struct FailedFetch {
  const char* name;
  std::optional<std::string> file;
  platform::FirebaseDependencyStatus dependencies;
};

void PrintTo(const FailedFetch& failure, std::ostream* out) { *out << failure.name; }

class FailedFetches : public ::testing::TestWithParam<FailedFetch> {};

TEST_P(FailedFetches, KeepEveryDefaultAndSendNoFirebaseEvent) {
  const FailedFetch& failure = GetParam();
  TempFolder save;
  ServicesWorld launch(save.path(), {.remoteConfigText = failure.file, .firebaseDependencies = failure.dependencies});
  StartAndSettle(launch);
  const KestrowMediation::SDKManager& sdk = *launch.sdk;
  EXPECT_FALSE(launch.flags().FirebaseInitialized);
  EXPECT_FALSE(sdk.REVIEW_BOOL);
  EXPECT_EQ(sdk.AD_TIME, 20);
  EXPECT_EQ(sdk.START_AD_TIME, -1);
  EXPECT_EQ(sdk.RANDOM_ADS_TIMER, -1);
  EXPECT_EQ(sdk.RewardedInterTimer, -1);
  EXPECT_TRUE(launch.ads.TimeOf("ShowSplashAd 1 false"));
  launch.analytics().SendLevelStart(4, "Classic");
  launch.analytics().SendLevelEnd(KestrowMediation::MissionOverValue::Win, "Classic");
  EXPECT_TRUE(launch.Analytics("FirebaseAnalytics", "LogEvent").empty());
  EXPECT_EQ(launch.Analytics("GameAnalytics", "NewProgressionEvent").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    RemoteConfig, FailedFetches,
    ::testing::Values(
        FailedFetch{"NoFile", std::nullopt, platform::FirebaseDependencyStatus::Available},
        FailedFetch{"Garbage", "{\"AdTime\": 5,, nonsense", platform::FirebaseDependencyStatus::Available},
        FailedFetch{"NotAnObject", "[1, 2, 3]", platform::FirebaseDependencyStatus::Available},
        FailedFetch{"DependenciesMissing", "{\"AdTime\": 5}", platform::FirebaseDependencyStatus::UnavailableMissing}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RemoteValues, MissingDependenciesSendOneErrorEvent) {
  TempFolder save;
  ServicesWorld launch(save.path(), {.firebaseDependencies = platform::FirebaseDependencyStatus::UnavailableMissing});
  StartAndSettle(launch);
  std::vector<json> extras;
  for (auto& line : launch.Analytics("AppMetrica", "ReportEvent")) {
    if (line["name"] == "Extras") extras.push_back(line["parameters"]);
  }
  ASSERT_EQ(extras.size(), 1u);
  EXPECT_EQ(extras[0], (json{{"all_try_catch_erros",
                              "ConfigFireBase : Could not resolve all Firebase dependencies: UnavailableMissing"}}));
  // It came in the first step, before GameAnalytics started: that copy is skipped.
  EXPECT_TRUE(launch.Analytics("GameAnalytics", "NewErrorEvent").empty());
  EXPECT_EQ(launch.remote->fetchCount(), 0);
}

TEST(RemoteValues, GarbageFileIsLoggedAsAFailedFetchWhenVerbose) {
  TempFolder save;
  ServicesWorld launch(save.path(), {.remoteConfigText = "not json", .inTestingMode = true});
  StartAndSettle(launch);
  EXPECT_TRUE(launch.log.Has("Fetch failed for unknown reason"));
  EXPECT_TRUE(launch.log.HasStarting("FirebaseTag : Fetch Failed : "));
}

TEST(RemoteValues, ARegisteredKeyCannotBeRegisteredTwice) {
  TempFolder save;
  ServicesWorld launch(save.path());
  launch.remoteValues->AddRemotevalues({{"DirectInGame", false}});
  EXPECT_THROW(launch.remoteValues->AddRemotevalues({{"DirectInGame", true}}), std::logic_error);
}

}  // namespace
}  // namespace servicestest
