// The analytics lines as the stand-in clients write them without a document per event: strings,
// numbers and whole lines byte for byte as the JSON library's dump writes the same values (the
// form analytics.jsonl has always had), parameters copied only when already in that form, and
// the lines file's one kept buffer carrying nothing from a line into the next.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sdk/AdjustStandIn.h"
#include "engine/sdk/AppMetricaStandIn.h"
#include "engine/sdk/FirebaseAnalyticsStandIn.h"
#include "engine/sdk/GameAnalyticsStandIn.h"
#include "engine/sdk/JsonDumpForm.h"
#include "engine/sdk/JsonLinesWriter.h"
#include "platform/json/BoundedJson.h"
#include "platform/json/JsonWriter.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;

std::string Dumped(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

std::string Written(std::string_view text) {
  std::string out;
  platform::AppendJsonString(out, text);
  return out;
}

// Texts whose escaping is easy to get wrong: escapes, control characters, and each kind of
// ill-formed UTF-8 (bad lead, overlong, surrogate, past U+10FFFF, cut short, broken off).
const std::vector<std::string> kTrickyTexts = {
    "",
    "plain",
    "quote \" backslash \\ slash /",
    "\b\t\n\f\r",
    std::string("\0\x01\x1f\x7f", 4),
    "\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x8e\xaf",
    "\x80",
    "\xbf\xbf",
    "\xc0\xaf",
    "\xc1\xbf",
    "\xe0\x80\xaf",
    "\xe0\x9f\xbf",
    "\xed\xa0\x80",
    "\xf0\x8f\xbf\xbf",
    "\xf4\x90\x80\x80",
    "\xf5\x80\x80\x80",
    "\xff",
    "cut \xe2\x9c",
    "cut \xf0\x9f\x8e",
    "broken \xe2\x41 off",
    "broken \xf0\x9f\x41\x42",
    "twice \xe2\x9c\xe2\x9c\x93",
    "\xc3",
};

TEST(JsonText, StringsAreWrittenAsTheDumpWritesThem) {
  for (std::size_t i = 0; i < kTrickyTexts.size(); ++i) {
    EXPECT_EQ(Written(kTrickyTexts[i]), Dumped(json(kTrickyTexts[i]))) << "tricky text " << i;
  }
  // And a seeded corpus of short byte strings, mostly outside ASCII, for the cases not thought of.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> length(0, 8), ascii(0, 3), byte(0, 255), low(0, 0x7f);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += static_cast<char>(ascii(random) == 0 ? low(random) : byte(random));
    ASSERT_EQ(Written(text), Dumped(json(text))) << "corpus text " << i;
  }
}

TEST(JsonText, NumbersAreWrittenAsTheDumpWritesThem) {
  const double numbers[] = {0.0,
                            -0.0,
                            1.0,
                            -2.5,
                            0.1,
                            0.000123,
                            9.1e-05,
                            1e-05,
                            0.0015000000130385160446166992,
                            123456789.0,
                            1e21,
                            1.7976931348623157e308,
                            5e-324,
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
  for (const double number : numbers) {
    std::string out;
    platform::AppendJsonNumber(out, number);
    EXPECT_EQ(out, Dumped(json(number)));
  }
}

TEST(JsonText, OnlyTextsInTheDumpsFormAreTakenAsIt) {
  struct Case {
    std::string text;
    bool dumpForm;
  };
  std::string deepest, tooDeep;
  for (int i = 0; i < platform::kMaxJsonDepth; ++i) deepest = "[" + deepest + "]";
  tooDeep = "[" + deepest + "]";
  const std::vector<Case> cases = {
      {R"({"A":{"B":"c"}})", true},
      {R"({"a":1,"b":[true,false,null],"c":-3})", true},
      {R"({"amount":0.000123,"big":18446744073709551615,"small":-9223372036854775808})", true},
      {R"("tab\tquote\"unit\u001f")", true},
      {"\"\xc3\xa9\"", true},
      {"{}", true},
      {deepest, true},
      {tooDeep, false},
      {R"({"b":1,"a":2})", false},  // the document sorts its keys
      {R"({"a":1,"a":2})", false},  // and keeps the last of two
      {R"({"a": 1})", false},       // whitespace
      {R"(["\/"])", false},         // escapes the dump does not write
      {R"(["\u0041"])", false},     //
      {R"(["\u001F"])", false},     //
      {R"(["\u000a"])", false},     //
      {R"({"a\nb":1})", false},     // in form, but keys with escapes are left to the parser
      {"[1.0,1e5,0.50,-0,007,1E2]", false},
      {"[18446744073709551616]", false},  // too big for a whole number: the parser makes it a double
      {"[1e400]", false},
      {"\"\xff\"", false},
      {"", false},
      {"{", false},
      {"[1,]", false},
      {"tru", false},
      {"1 2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    const platform::BoundedJson parsed = platform::ParseBoundedJson(c.text);
    const bool inForm = parsed.ok() && Dumped(parsed.document) == c.text;
    if (engine::IsDumpForm(c.text)) {
      EXPECT_TRUE(inForm) << "taken as dumped but the dump differs";
    }
    EXPECT_EQ(engine::IsDumpForm(c.text), c.dumpForm);
  }
}

class StandInLines : public ::testing::Test {
 protected:
  std::vector<std::string> Lines() const {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  testsupport::TempFolder folder;
  std::filesystem::path path = folder.path() / "analytics.jsonl";
  engine::JsonLinesWriter writer{path, [](std::string_view) {}};
  engine::AppMetricaStandIn appmetrica{writer};
  engine::AdjustStandIn adjust{writer};
  engine::GameAnalyticsStandIn gameAnalytics{writer};
  engine::FirebaseAnalyticsStandIn firebase{writer};
};

// Every call of every client, with keys from outside unordered and repeated: each line must
// read back as what the document held and be written in the form its dump gives.
TEST_F(StandInLines, EveryLineIsTheDumpOfWhatItHolds) {
  appmetrica.ReportEvent("GameData", R"({"Classic":{"Level_3":"Start"}})");
  appmetrica.ReportAdRevenue({.amount = 0.0123,
                              .currency = "USD",
                              .adType = platform::AppMetricaAdType::Interstitial,
                              .adNetwork = "Stand-In Network",
                              .adUnitId = "unit-\xe2\x9c\x93",
                              .placement = std::string("level_complete")});
  appmetrica.ReportAdRevenue(
      {.amount = 1, .currency = "USD", .adType = {}, .adNetwork = {}, .adUnitId = {}, .placement = {}});
  appmetrica.SendEventsBuffer();
  adjust.Start({.appToken = "tok", .environment = platform::AdjustEnvironment::Production, .logLevel = {}});
  adjust.TrackEvent({"evt", {{"zeta", "1"}, {"alpha", "2"}, {"zeta", "3"}, {"Beta\"", "4"}}});
  adjust.TrackAdRevenue({.source = "applovin_max_sdk",
                         .revenue = 9.1e-05,
                         .currency = "USD",
                         .adRevenueNetwork = "Stand-In Network",
                         .adRevenueUnit = "Interstitial_unit"});
  adjust.TrackThirdPartySharing({.isEnabled = true, .granularOptions = {{"google_dma", "eea", "1"}}});
  adjust.SetLogLevel(platform::AdjustLogLevel::Suppress);
  gameAnalytics.Initialize();
  gameAnalytics.SubscribeMaxImpressions();
  gameAnalytics.NewDesignEvent("Game_Started");
  gameAnalytics.NewProgressionEvent(platform::GAProgressionStatus::Fail, "Lose_Level_2_Round");
  gameAnalytics.NewErrorEvent(platform::GAErrorSeverity::Critical, "bad\nline");
  gameAnalytics.NewAdEvent(platform::GAAdAction::Show, platform::GAAdType::Interstitial, "max", "Placement");
  gameAnalytics.SetLogSettings({.infoLogBuild = true, .infoLogEditor = false, .verboseLogBuild = true});
  firebase.LogEvent(
      "ad_impression",
      {{"value", 0.02}, {"ad_platform", std::string("AppLovin")}, {"level", std::int64_t{-4}}, {"value", 0.5}});
  firebase.SetAnalyticsCollectionEnabled(false);
  firebase.SetConsent({{platform::FirebaseConsentType::AdUserData, platform::FirebaseConsentStatus::Granted},
                       {platform::FirebaseConsentType::AnalyticsStorage, platform::FirebaseConsentStatus::Denied}});

  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 19u);
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    EXPECT_EQ(Dumped(json::parse(line)), line);
  }
  EXPECT_EQ(json::parse(lines[5])["callbackParameters"], (json{{"alpha", "2"}, {"Beta\"", "4"}, {"zeta", "3"}}));
  EXPECT_FALSE(json::parse(lines[2]).contains("placement"));
  EXPECT_EQ(json::parse(lines[16])["parameters"], (json{{"ad_platform", "AppLovin"}, {"level", -4}, {"value", 0.5}}));
  EXPECT_EQ(json::parse(lines[18])["consent"], (json{{"AdUserData", "Granted"}, {"AnalyticsStorage", "Denied"}}));
}

// AppMetrica's parameters: kept as an object when they parse (sorted as the document sorts
// them), as the text itself when they do not or nest too deep; each line as the document made it.
TEST_F(StandInLines, AppMetricaParametersReadAsTheDocumentShowedThem) {
  std::string tooDeep = "1";
  for (int i = 0; i <= platform::kMaxJsonDepth; ++i) tooDeep = "[" + tooDeep + "]";
  const std::vector<std::string> parameters = {
      R"({"PluginInitialization":{"Max":"True"}})",
      R"({"b" : 2, "a" : [1.50, -0]})",
      R"({"a":1,"a":2})",
      R"("only")",
      "not json {",
      "\"bad \xff byte\"",
      tooDeep,
      "",
  };
  for (const std::string& text : parameters) appmetrica.ReportEvent("Extras", text);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), parameters.size());
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    SCOPED_TRACE(parameters[i].substr(0, 40));
    json expected = {{"service", "AppMetrica"}, {"call", "ReportEvent"}, {"name", "Extras"}};
    const platform::BoundedJson parsed = platform::ParseBoundedJson(parameters[i]);
    expected["parameters"] = parsed.ok() ? parsed.document : json(parameters[i]);
    EXPECT_EQ(lines[i], Dumped(expected));
  }
}

// The kept line buffer: a short line after a long one holds nothing of the long one.
TEST_F(StandInLines, AShortLineAfterALongOneCarriesNothingOver) {
  gameAnalytics.NewDesignEvent(std::string(2000, 'x'));
  gameAnalytics.NewDesignEvent("y");
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], R"({"call":"NewDesignEvent","eventName":"y","service":"GameAnalytics"})");
}

}  // namespace
