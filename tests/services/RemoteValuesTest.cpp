// Remote configuration through the stand-in Firebase: fetched values reaching SDKManager, the
// persisted "ShowInternetDialogue", and the launches whose fetch fails and keep the defaults.
#include <gtest/gtest.h>

#include "services/ServicesTestWorld.h"

namespace servicestest {
namespace {

using nlohmann::json;

// Eight seconds of game time outlast the whole start-up: the last call these tests look for,
// ArmRandomAds, comes seven seconds after StartMediationPlugin in StartUpTest.cpp. A step added to
// start-up may need a longer run here, or checks on late calls will fail.
ServicesWorld& StartAndSettle(ServicesWorld& launch) {
  launch.sdk->StartMediationPlugin();
  launch.RunSeconds(8);
  return launch;
}

// The published values mix JSON types on purpose. StartAdTime comes as the text "60" and
// AdmobInterOnStart as the text "true", and both must end up as the number 60 and the boolean
// true, just like the values published with their own type. Each value differs from the default
// that FailedFetches or UnreadableValuesOfEachKindKeepTheirDefaults expects wherever those check
// the same field, so a value that never arrived shows.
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
  // The boolean is persisted as the integer 1; this stored copy is what the next test relies on.
  EXPECT_EQ(launch.store->GetInt("InternetDialogueValue", 0), 1);
  EXPECT_EQ(launch.remote->fetchCount(), 1);  // one fetch per launch
  // The fetched values apply from the splash step on, and the report sees Firebase started.
  EXPECT_TRUE(launch.ads.TimeOf("ShowSplashAd 1 true"));
  // The 90 is the fetched RandomsAdsTimer; without a usable value the same call reads
  // "ArmRandomAds -1". TimeOf gives an optional time, so the check is only that the call was made.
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
    // The first launch lives in its own scope so that it is over before its file is removed and a
    // second launch opens the same save folder.
    ServicesWorld first(save.path(), {.remoteConfig = json{{"ShowInternetDialogue", true}}});
    StartAndSettle(first);
  }
  // With the file gone the second launch has nothing to fetch, so a true value there can only come
  // from what the first launch saved. FirebaseInitialized staying false confirms that the fetch
  // did not succeed.
  std::filesystem::remove(save.path() / "remote-config.json");
  ServicesWorld second(save.path());
  StartAndSettle(second);
  EXPECT_FALSE(second.flags().FirebaseInitialized);
  const auto& values = second.remoteValues->RemoteConfigValues;
  const auto entry =
      std::find_if(values.begin(), values.end(), [](const auto& e) { return e.first == "ShowInternetDialogue"; });
  ASSERT_NE(entry, values.end());
  // The registered default is a variant. std::get throws if it holds anything but a bool, so a
  // default restored as the stored integer would fail the test too.
  EXPECT_EQ(std::get<bool>(entry->second), true);
  EXPECT_TRUE(second.sdk->ShowInternetDialogue());
}

// One way for a fetch to fail. The file is raw text, so it can be malformed, and nullopt leaves
// the launch without one. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct FailedFetch {
  const char* name;
  std::optional<std::string> file;
  platform::FirebaseDependencyStatus dependencies;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type it prints.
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
  // Two of the cases carry an AdTime of 5, one in a file that breaks off into garbage and one
  // behind missing dependencies. A value taken from either would show here as 5 instead of the
  // default 20.
  EXPECT_EQ(sdk.AD_TIME, 20);
  EXPECT_EQ(sdk.START_AD_TIME, -1);
  EXPECT_EQ(sdk.RANDOM_ADS_TIMER, -1);
  EXPECT_EQ(sdk.RewardedInterTimer, -1);
  EXPECT_TRUE(launch.ads.TimeOf("ShowSplashAd 1 false"));
  // One level start and one level end are sent after the failed fetch. Firebase must receive
  // neither, while GameAnalytics still gets both as progression events, so the closed gate holds
  // back Firebase alone.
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
  // AppMetrica's ReportEvent also carries the PluginConfigurations report, so the error is picked
  // out by its event name, Extras.
  for (auto& line : launch.Analytics("AppMetrica", "ReportEvent")) {
    if (line["name"] == "Extras") extras.push_back(line["parameters"]);
  }
  ASSERT_EQ(extras.size(), 1u);
  EXPECT_EQ(extras[0], (json{{"all_try_catch_erros",
                              "ConfigFireBase : Could not resolve all Firebase dependencies: UnavailableMissing"}}));
  // It came in the first step, before GameAnalytics started: that copy is skipped.
  EXPECT_TRUE(launch.Analytics("GameAnalytics", "NewErrorEvent").empty());
  // The dependency check comes before the fetch, so a failed check leaves the fetch count at zero
  // rather than one failed attempt.
  EXPECT_EQ(launch.remote->fetchCount(), 0);
}

TEST(RemoteValues, GarbageFileIsLoggedAsAFailedFetchWhenVerbose) {
  TempFolder save;
  ServicesWorld launch(save.path(), {.remoteConfigText = "not json", .inTestingMode = true});
  StartAndSettle(launch);
  EXPECT_TRUE(launch.log.Has("Fetch failed for unknown reason"));
  // Only the start of the message is matched here; DeeplyNestedFileIsAFailedFetchNamingTheField
  // spells out a full one, with the file and the field.
  EXPECT_TRUE(launch.log.HasStarting("FirebaseTag : Fetch Failed : "));
}

TEST(RemoteValues, ARegisteredKeyCannotBeRegisteredTwice) {
  TempFolder save;
  ServicesWorld launch(save.path());
  // Start-up is never run here, so the key is registered by this call alone. The second call
  // offers a different default and must still throw: the key decides, not the value.
  launch.remoteValues->AddRemotevalues({{"DirectInGame", false}});
  EXPECT_THROW(launch.remoteValues->AddRemotevalues({{"DirectInGame", true}}), std::logic_error);
}

// A published value that cannot serve as a period, with its form in the warning. Texts are quoted
// without their JSON quotes, so "soon" is logged as soon, while an object appears as its compact
// dump.
struct UnreadableValue {
  const char* name;
  json published;
  std::string logged;  // the text the game could not read, as the warning quotes it
};

void PrintTo(const UnreadableValue& value, std::ostream* out) { *out << value.name; }

class UnreadableRandomAdsPeriods : public ::testing::TestWithParam<UnreadableValue> {};

// The random interstitial stays off unless the remote publishes a period the timer can count.
TEST_P(UnreadableRandomAdsPeriods, KeepTheDefaultOffAndAreLoggedOnce) {
  const UnreadableValue& value = GetParam();
  TempFolder save;
  ServicesWorld launch(save.path(), {.remoteConfig = json{{"RandomsAdsTimer", value.published}, {"AdTime", 35}}});
  StartAndSettle(launch);
  EXPECT_TRUE(launch.flags().FirebaseInitialized);
  EXPECT_EQ(launch.sdk->AD_TIME, 35);  // the readable value beside it still applies
  EXPECT_EQ(launch.sdk->RANDOM_ADS_TIMER, -1);
  EXPECT_TRUE(launch.ads.TimeOf("ArmRandomAds -1"));
  // The whole message is spelled out and must occur exactly once in the launch, so neither a
  // silent rejection nor a repeated warning passes.
  EXPECT_EQ(launch.log.Count("warning: remote value RandomsAdsTimer: expected -1 (off) or a positive number of "
                             "seconds, got '" +
                             value.logged + "'; the default stays"),
            1);
}

// NaN and the infinities are published as texts because JSON has no such numbers. The text 1e999
// is well formed but beyond the range of a double. Zero and -2 are finite numbers, yet neither is
// positive nor the -1 that means off.
INSTANTIATE_TEST_SUITE_P(RemoteConfig, UnreadableRandomAdsPeriods,
                         ::testing::Values(UnreadableValue{"Zero", 0, "0"}, UnreadableValue{"Negative", -2, "-2"},
                                           UnreadableValue{"NotANumber", "nan", "nan"},
                                           UnreadableValue{"Infinite", "inf", "inf"},
                                           UnreadableValue{"MinusInfinite", "-inf", "-inf"},
                                           UnreadableValue{"Overflowing", "1e999", "1e999"},
                                           UnreadableValue{"Word", "soon", "soon"},
                                           UnreadableValue{"Boolean", true, "true"},
                                           UnreadableValue{"Object", json{{"seconds", 5}}, "{\"seconds\":5}"},
                                           UnreadableValue{"Empty", "", ""}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(RemoteValues, UnreadableValuesOfEachKindKeepTheirDefaults) {
  TempFolder save;
  // Each value misses its kind in its own way: 2.5 is a number but not a whole one, where 2 is
  // accepted for the same key in the first test, and 7 is not taken as a boolean.
  ServicesWorld launch(save.path(), {.remoteConfig = json{{"Reviewbool", "maybe"},
                                                          {"AdTime", "nan"},
                                                          {"StartAdTime", "inf"},
                                                          {"AdsLoadingStrategy", 2.5},
                                                          {"RewardedInterTimer", "x"},
                                                          {"EnableMaxApplicationAds", 7}}});
  StartAndSettle(launch);
  const KestrowMediation::SDKManager& sdk = *launch.sdk;
  EXPECT_FALSE(sdk.REVIEW_BOOL);
  EXPECT_EQ(sdk.AD_TIME, 20);
  EXPECT_EQ(sdk.START_AD_TIME, -1);
  EXPECT_EQ(sdk.ADS_LOADING_STRATEGY, 0);
  EXPECT_EQ(sdk.RewardedInterTimer, -1);
  EXPECT_FALSE(sdk.EnableMaxApplicationAds);
  for (const char* key :
       {"Reviewbool", "AdTime", "StartAdTime", "AdsLoadingStrategy", "RewardedInterTimer", "EnableMaxApplicationAds"}) {
    // The match stops after "expected " because the rest of the sentence depends on the kind of
    // value; the key in it ties each warning to its own entry.
    EXPECT_TRUE(launch.log.Contains(std::string("warning: remote value ") + key + ": expected ")) << key;
  }
}

// A file nested past the bound is refused as a failed fetch naming where, not parsed (a stack
// overflow on the kit's thread, at every launch, since the file lives in the save folder).
TEST(RemoteValues, DeeplyNestedFileIsAFailedFetchNamingTheField) {
  TempFolder save;
  // The brackets balance, so the text is well-formed JSON and depth is the one reason to refuse
  // it. AdTime stands before the deep part, and must still not be applied.
  const std::string deep = "{\"AdTime\": 5, \"Nested\": " + std::string(30000, '[') + std::string(30000, ']') + "}";
  ServicesWorld launch(save.path(), {.remoteConfigText = deep, .inTestingMode = true});
  StartAndSettle(launch);
  EXPECT_FALSE(launch.flags().FirebaseInitialized);
  EXPECT_EQ(launch.sdk->AD_TIME, 20);
  const std::string file = (save.path() / "remote-config.json").string();
  std::string deepest = "Nested";
  // The path names the first value past the bound. The root object is level 1 and the array under
  // Nested is level 2, so each [0] goes one level deeper: the loop adds 63 of them, which reaches
  // level 65.
  for (int level = 2; level <= 64; ++level) deepest += "[0]";
  EXPECT_TRUE(launch.log.Has("FirebaseTag : Fetch Failed : " + file + ": " + deepest +
                             ": expected at most 64 levels of nesting"));
}

}  // namespace
}  // namespace servicestest
