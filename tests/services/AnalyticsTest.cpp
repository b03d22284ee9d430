// The analytics fan-out on the stand-in clients: level tracking out of order, the start gates,
// revenue conversion, consent, and custom-event texts that would break hand-built JSON.
#include <gtest/gtest.h>

#include "services/ServicesTestWorld.h"

namespace servicestest {
namespace {

using KestrowMediation::MissionOverValue;
using nlohmann::json;

// Keeps just the parameters of the AppMetrica events named GameData, in the order they were
// reported.
std::vector<json> GameData(const ServicesWorld& launch) {
  std::vector<json> events;
  for (auto& line : launch.Analytics("AppMetrica", "ReportEvent")) {
    if (line["name"] == "GameData") events.push_back(line["parameters"]);
  }
  return events;
}

// Each text is the status, a space and the progression. In "Start Start_Level_3_Classic" the first
// word is the status and the rest is the progression.
std::vector<std::string> Progressions(const ServicesWorld& launch) {
  std::vector<std::string> texts;
  for (auto& line : launch.Analytics("GameAnalytics", "NewProgressionEvent")) {
    texts.push_back(line["status"].get<std::string>() + " " + line["progression"].get<std::string>());
  }
  return texts;
}

class Analytics : public ::testing::Test {
 protected:
  // Sets the two start flags directly, without running the start-up. A test that leaves this out
  // sees GameAnalytics and Firebase skipped.
  void OpenGates() {
    launch.flags().GameAnalyticsInitialization = true;
    launch.flags().FirebaseInitialized = true;
  }
  // Declared before launch, which is built from its path, so the folder is also destroyed after
  // launch.
  TempFolder save;
  ServicesWorld launch{save.path()};
};

TEST_F(Analytics, ASecondStartIsIgnoredAndTheEndReportsTheStartedLevel) {
  OpenGates();
  launch.analytics().SendLevelStart(3, "Classic");
  // Level 3 is still open, so this start changes nothing: the events below name level 3 and none
  // names level 7.
  launch.analytics().SendLevelStart(7, "Classic");
  launch.analytics().SendLevelEnd(MissionOverValue::Win, "Classic");
  EXPECT_EQ(GameData(launch),
            (std::vector<json>{{{"Classic", {{"Level_3", "Start"}}}}, {{"Classic", {{"Level_3", "Complete"}}}}}));
  EXPECT_EQ(Progressions(launch),
            (std::vector<std::string>{"Start Start_Level_3_Classic", "Complete Win_Level_3_Classic"}));
  const auto firebase = launch.Analytics("FirebaseAnalytics", "LogEvent");
  // The start sends nothing to Firebase; its one event comes from the win.
  ASSERT_EQ(firebase.size(), 1u);
  EXPECT_EQ(firebase[0]["name"], "Level_Finished");
  EXPECT_EQ(firebase[0]["parameters"], (json{{"Complete", 3}}));
  // The end clears the open level, so a later start is accepted again.
  EXPECT_FALSE(launch.analytics().LevelStartEventIsSent());
  EXPECT_EQ(launch.analytics().currentLevel(), 0);
}

TEST_F(Analytics, AnEndWithoutAStartReportsNothingAndALossSendsNoFirebaseEvent) {
  OpenGates();
  launch.analytics().SendLevelEnd(MissionOverValue::lose, "Round");
  // No service is named here, so an end without a start must leave the log empty for all of them.
  EXPECT_TRUE(launch.Analytics().empty());
  launch.analytics().SendLevelStart(2, "Round");
  launch.analytics().SendLevelEnd(MissionOverValue::lose, "Round");
  EXPECT_EQ(Progressions(launch), (std::vector<std::string>{"Start Start_Level_2_Round", "Fail Lose_Level_2_Round"}));
  // The start was reported first, so the last entry is the end of the level.
  EXPECT_EQ(GameData(launch).back(), (json{{"Round", {{"Level_2", "Fail"}}}}));
  EXPECT_TRUE(launch.Analytics("FirebaseAnalytics", "LogEvent").empty());
}

TEST_F(Analytics, BeforeStartUpTheGatedServicesAreSkippedAndTheOthersServed) {
  // The gates stay closed for this whole test. GameAnalytics and Firebase must drop their events,
  // while AppMetrica and Adjust need no gate.
  launch.analytics().GameStartEvent();
  launch.analytics().SendLevelStart(1, "Classic");
  launch.analytics().SendLevelEnd(MissionOverValue::Win, "Classic");
  launch.analytics().TrackAdjustEvents("abc123");
  launch.analytics().SendErrorsEvent("boom");
  EXPECT_TRUE(launch.Analytics("GameAnalytics", "NewDesignEvent").empty());
  EXPECT_TRUE(launch.Analytics("GameAnalytics", "NewProgressionEvent").empty());
  EXPECT_TRUE(launch.Analytics("GameAnalytics", "NewErrorEvent").empty());
  EXPECT_TRUE(launch.Analytics("FirebaseAnalytics", "LogEvent").empty());
  // One event for the start and one for the end.
  EXPECT_EQ(GameData(launch).size(), 2u);
  EXPECT_EQ(launch.Analytics("Adjust", "TrackEvent").at(0)["eventToken"], "abc123");
}

TEST_F(Analytics, ActionPathsAndTextsThatWouldBreakHandBuiltJsonStayValid) {
  // Quotes, braces, a line break, a backslash, a tab and a non-ASCII letter: each has to be
  // escaped or encoded properly to come back unchanged from the parser.
  const std::vector<std::string> actions = {"Re\"vive", "Cl}ic{ked\n", "back\\slash", "tab\t\u00e9"};
  launch.analytics().SendActions("Cla\"ssic", "5", actions);
  launch.analytics().SendActions({"only"});
  // An empty list sends nothing, which is why two events are expected after three calls.
  launch.analytics().SendActions(std::vector<std::string>{});
  const std::vector<json> events = GameData(launch);  // every line parsed as JSON
  ASSERT_EQ(events.size(), 2u);
  // Each text is the key of the object holding the next one, and the last text is the innermost
  // value. The mode and "Level_5" come before the actions.
  EXPECT_EQ(events[0],
            (json{{"Cla\"ssic", {{"Level_5", {{"Re\"vive", {{"Cl}ic{ked\n", {{"back\\slash", "tab\t\u00e9"}}}}}}}}}}));
  // A single text has nothing to nest in, so it is sent as a plain JSON string.
  EXPECT_EQ(events[1], json("only"));
  EXPECT_EQ(KestrowMediation::AppmetricaAnalytics::NestedJson(std::vector<std::string>{"A", "B", "c"}),
            R"({"A":{"B":"c"}})");
}

TEST_F(Analytics, AdmobMicrosAreReportedAsTheirSinglePrecisionAmount) {
  OpenGates();
  // The value is in millionths of the currency: 1500 / 1000000 = 0.0015.
  launch.analytics().RewardedAdmobEvent({.value = 1500, .currencyCode = "USD", .precision = 1}, "unit-r",
                                        "Revive_Reward");
  const auto adjust = launch.Analytics("Adjust", "TrackAdRevenue");
  const auto appmetrica = launch.Analytics("AppMetrica", "ReportAdRevenue");
  ASSERT_EQ(adjust.size(), 1u);
  ASSERT_EQ(appmetrica.size(), 1u);
  EXPECT_EQ(adjust[0]["source"], "admob_sdk");
  // Compared exactly. A float merely widened to double would not equal 0.0015, so the recorded
  // number has to be the float's short decimal form.
  EXPECT_EQ(adjust[0]["revenue"].get<double>(), 0.0015);
  EXPECT_EQ(adjust[0]["currency"], "USD");
  EXPECT_EQ(appmetrica[0]["amount"].get<double>(), 0.0015);
  EXPECT_EQ(appmetrica[0]["adType"], "Rewarded");
  EXPECT_EQ(appmetrica[0]["adNetwork"], "Admob_Native");
  EXPECT_EQ(appmetrica[0]["adUnitId"], "unit-r");
  // AppMetrica gets the placement in lower case, while GameAnalytics below keeps the caller's
  // spelling.
  EXPECT_EQ(appmetrica[0]["placement"], "revive_reward");
  const auto ad = launch.Analytics("GameAnalytics", "NewAdEvent").at(0);
  // The whole object is compared, so an extra field would fail the test as well as a wrong one.
  EXPECT_EQ(ad, (json{{"service", "GameAnalytics"},
                      {"call", "NewAdEvent"},
                      {"action", "RewardReceived"},
                      {"adType", "RewardedVideo"},
                      {"sdkName", "admob"},
                      {"placement", "Revive_Reward"}}));
  EXPECT_TRUE(launch.Analytics("FirebaseAnalytics", "LogEvent").empty());  // AdMob has no impression event
}

TEST_F(Analytics, MaxRevenueFansOutToAllFourServices) {
  OpenGates();
  // Both placement fields are empty, so the placement reported below can only come from the
  // argument of the interstitial call.
  const platform::MaxAdInfo info{.adUnitIdentifier = "max-int",
                                 .adFormat = "INTER",
                                 .networkName = "AppLovin",
                                 .networkPlacement = {},
                                 .placement = {},
                                 .revenue = 0.02,
                                 .revenuePrecision = "exact"};
  // The interstitial goes first, so it is entry 0 in the Adjust and AppMetrica lists below and the
  // banner is entry 1.
  launch.analytics().InterstitialMaxEvent(info, "Level_Complete");
  launch.analytics().BannerMaxEvent(info);
  EXPECT_EQ(launch.Analytics("FirebaseAnalytics", "LogEvent").at(0)["parameters"], (json{{"ad_platform", "AppLovin"},
                                                                                         {"ad_source", "AppLovin"},
                                                                                         {"ad_unit_name", "max-int"},
                                                                                         {"ad_format", "INTER"},
                                                                                         {"value", 0.02},
                                                                                         {"currency", "USD"}}));
  const auto adjust = launch.Analytics("Adjust", "TrackAdRevenue");
  ASSERT_EQ(adjust.size(), 2u);
  EXPECT_EQ(adjust[0]["source"], "applovin_max_sdk");
  // The ad unit is the format's name, an underscore and the unit id, which keeps the formats apart
  // in Adjust.
  EXPECT_EQ(adjust[0]["adRevenueUnit"], "Interstitial_max-int");
  EXPECT_EQ(adjust[1]["adRevenueUnit"], "Banner_max-int");
  const auto appmetrica = launch.Analytics("AppMetrica", "ReportAdRevenue");
  EXPECT_EQ(appmetrica[0]["placement"], "level_complete");
  EXPECT_FALSE(appmetrica[1].contains("placement"));  // banners carry no placement
  // Two impressions give one GameAnalytics ad event, unlike Adjust, which gets one for each.
  EXPECT_EQ(launch.Analytics("GameAnalytics", "NewAdEvent").size(), 1u);
}

// The event texts and revenue records are kept and refilled between events: each event must
// carry its own texts only, never the tail of a longer one before it.
TEST_F(Analytics, EachEventCarriesItsOwnTextsOnlyWhateverCameBefore) {
  OpenGates();
  // The longest event comes first: six texts, followed by events of three short ones. Anything
  // left in a reused buffer would show up in those.
  launch.analytics().SendActions("ALongModeName", "12", {"One", "Two", "Three", "Four"});
  launch.analytics().SendLevelStart(3, "R");
  launch.analytics().SendLevelEnd(MissionOverValue::Win, "R");
  const std::vector<json> events = GameData(launch);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1], (json{{"R", {{"Level_3", "Start"}}}}));
  EXPECT_EQ(events[2], (json{{"R", {{"Level_3", "Complete"}}}}));
  EXPECT_EQ(Progressions(launch), (std::vector<std::string>{"Start Start_Level_3_R", "Complete Win_Level_3_R"}));

  struct Impression {
    std::string unit;
    bool interstitial;  // else a banner, which carries no placement
    std::string placement;
  };
  // The order matters: long texts come before short ones, and the entries without a placement each
  // follow one that has it, so a stale placement would be reported again.
  const std::vector<Impression> impressions = {
      {"a-long-interstitial-unit-name", true, "Level_Complete_After_Long_Play"},
      {"b", false, ""},
      {"c", true, "Revive"},
      {"d", true, ""},
  };
  for (const Impression& impression : impressions) {
    // The network name is derived from the unit, so a name left over from an earlier impression
    // can be told apart.
    const platform::MaxAdInfo info{.adUnitIdentifier = impression.unit,
                                   .adFormat = "INTER",
                                   .networkName = impression.unit + " network",
                                   .networkPlacement = {},
                                   .placement = {},
                                   .revenue = 0.01,
                                   .revenuePrecision = "exact"};
    if (impression.interstitial) {
      launch.analytics().InterstitialMaxEvent(info, impression.placement);
    } else {
      launch.analytics().BannerMaxEvent(info);
    }
  }
  const auto adjust = launch.Analytics("Adjust", "TrackAdRevenue");
  const auto appmetrica = launch.Analytics("AppMetrica", "ReportAdRevenue");
  // The sizes are asserted before the loop, which indexes both lists in step with the impressions.
  ASSERT_EQ(adjust.size(), impressions.size());
  ASSERT_EQ(appmetrica.size(), impressions.size());
  for (std::size_t i = 0; i < impressions.size(); ++i) {
    SCOPED_TRACE(impressions[i].unit);
    const std::string format = impressions[i].interstitial ? "Interstitial_" : "Banner_";
    EXPECT_EQ(adjust[i]["adRevenueUnit"], format + impressions[i].unit);
    EXPECT_EQ(adjust[i]["adRevenueNetwork"], impressions[i].unit + " network");
    EXPECT_EQ(appmetrica[i]["adUnitId"], impressions[i].unit);
    EXPECT_EQ(appmetrica[i]["adNetwork"], impressions[i].unit + " network");
    // The field must be absent, not empty. This covers the banner "b" and also "d", an
    // interstitial given an empty placement.
    if (impressions[i].placement.empty()) {
      EXPECT_FALSE(appmetrica[i].contains("placement"));
    }
  }
  EXPECT_EQ(appmetrica[0]["placement"], "level_complete_after_long_play");
  EXPECT_EQ(appmetrica[2]["placement"], "revive");
}

TEST_F(Analytics, ConsentDefaultsAndThePushToTheServices) {
  // Read before anything is set: by default GDPR does not apply and personalized ads are allowed.
  EXPECT_FALSE(launch.analytics().ISGDPRAPPLIES());
  EXPECT_TRUE(launch.analytics().ISPERSONALIZEDADS());
  OpenGates();
  launch.analytics().SetConsentParameters(true, false);
  launch.analytics().ConsentCallBack();
  // The fallbacks are the opposite of the expected values, so a key that was never written fails
  // here too.
  EXPECT_EQ(launch.store->GetInt("KestrowISGDPRAPPLIES", 0), 1);
  EXPECT_EQ(launch.store->GetInt("KestrowISPERSONALIZEDADS", 1), 0);
  // Refusing personalized ads denies all four Firebase consent types, analytics storage included.
  EXPECT_EQ(launch.Analytics("FirebaseAnalytics", "SetConsent").at(0)["consent"],
            (json{{"AnalyticsStorage", "Denied"},
                  {"AdStorage", "Denied"},
                  {"AdUserData", "Denied"},
                  {"AdPersonalization", "Denied"}}));
  const auto sharing = launch.Analytics("Adjust", "TrackThirdPartySharing").at(0);
  // The general sharing switch is left out altogether rather than sent as false; the choice
  // travels in the options below.
  EXPECT_FALSE(sharing.contains("isEnabled"));
  // "eea" carries the first consent argument as 1, and the two ad entries both carry the second as
  // 0.
  EXPECT_EQ(sharing["granularOptions"],
            (json{{{"partner", "google_dma"}, {"key", "eea"}, {"value", "1"}},
                  {{"partner", "google_dma"}, {"key", "ad_personalization"}, {"value", "0"}},
                  {{"partner", "google_dma"}, {"key", "ad_user_data"}, {"value", "0"}}}));
  // Checks that the call was made, not when.
  EXPECT_TRUE(launch.ads.TimeOf("SetMaxConsent 01"));
}

TEST_F(Analytics, AdjustGameEventsCarryTheEventNameAndTheDictionary) {
  // The enum value is sent by its name, next to the caller's own entries in one parameter object.
  launch.analytics().AdjustGameEvents("tok", KestrowMediation::AdjustEventType::earn_asset, {{"coins", "50"}});
  EXPECT_EQ(launch.Analytics("Adjust", "TrackEvent").at(0)["callbackParameters"],
            (json{{"adjust_event_name", "earn_asset"}, {"coins", "50"}}));
}

}  // namespace
}  // namespace servicestest
