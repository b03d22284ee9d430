/*
 * Turns the "ads" section of the services JSON into an AdsSettings value. Field wraps one JSON
 * value together with its dotted path, so stepping down with operator[] and Item builds up the
 * path that a failed check prints. ParseAdsSettings drives the walk and hands the repeated shapes
 * to Unit, Fixed and Behaviour. The first bad field ends the reading with an exception, so a
 * caller gets complete settings or none.
 */
#include "services/AdsSettings.h"

#include <array>
#include <stdexcept>

namespace KestrowMediation {

namespace {

// A field's value, checked against what it should be; errors name the dotted path.
class Field {
 public:
  Field(const nlohmann::json& value, std::string path, std::string_view source)
      : value_(value), path_(std::move(path)), source_(source) {}

  // Checks that this value is an object before the lookup, so a wrong parent is reported under its
  // own path and a missing key under the child's. From "ads", the key "max" gives "ads.max"; the
  // root's empty path adds no leading dot.
  Field operator[](std::string_view key) const {
    Expect(value_.is_object(), "an object");
    const std::string path = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    if (!value_.contains(key)) Fail(path, "a value", "it is missing");
    return Field(value_.at(std::string(key)), path, source_);
  }
  std::string String() const { return Expect(value_.is_string(), "a string").get<std::string>(); }
  bool Bool() const { return Expect(value_.is_boolean(), "true or false").get<bool>(); }
  double Number() const { return Expect(value_.is_number(), "a number").get<double>(); }
  // Refuses 2.0 as well as 2.5, since the JSON library keeps both as floating point; Number()
  // accepts whole numbers too.
  int Int() const { return Expect(value_.is_number_integer(), "a whole number").get<int>(); }
  const nlohmann::json& Array() const { return Expect(value_.is_array(), "an array"); }
  // Makes no type check of its own: callers loop up to Array().size(), which has already refused
  // anything but an array. Item 2 of "ads.loadingOrder" gets the path "ads.loadingOrder[2]".
  Field Item(std::size_t i) const { return Field(value_.at(i), path_ + "[" + std::to_string(i) + "]", source_); }

  // Returns the position of the text in the table, which callers cast straight to an enum. The
  // match is exact, including case; an unknown name throws and is quoted in the message.
  template <std::size_t N>
  int OneOf(const std::array<std::string_view, N>& names, const char* what) const {
    const std::string name = String();
    for (std::size_t i = 0; i < N; ++i) {
      if (names[i] == name) return static_cast<int>(i);
    }
    Fail(path_, what, "found \"" + name + "\"");
  }

 private:
  const nlohmann::json& Expect(bool ok, std::string_view expected) const {
    if (!ok) Fail(path_, expected, "found " + std::string(value_.type_name()));
    return value_;
  }
  [[noreturn]] void Fail(const std::string& path, std::string_view expected, const std::string& found) const {
    throw std::runtime_error(std::string(source_) + ": field \"" + path + "\": expected " + std::string(expected) +
                             ", " + found);
  }

  // Refers into the parsed document instead of copying it, so a Field must not outlive that
  // document. source_ is likewise only a view of the caller's text.
  const nlohmann::json& value_;
  std::string path_;
  std::string_view source_;
};

// The order must follow the numeric values of AdsLoadingOrder: "MaxBanner" is found at index 5 and
// becomes AdsLoadingOrder::MaxBanner, which is 5. Inserting a name in the middle would shift the
// formats after it.
constexpr std::array<std::string_view, 9> kLoadingOrderNames{
    "AdmobBanner", "AdmobSqaureBanner", "AdmobInterstitial", "AdmobRewardedVideo", "AdmobRewardedInterstitial",
    "MaxBanner",   "MaxSqaureBanner",   "MaxInterstitial",   "MaxRewardedVideo"};
// Indexed by the values of BannerSize, so the same ordering rule applies here.
constexpr std::array<std::string_view, 2> kBannerSizeNames{"Adaptive", "Simple_320x50"};

AdUnitSettings Unit(const Field& unit) {
  return {unit["adUnitId"].String(), unit["isUsing"].Bool(), unit["adName"].String()};
}

FixedBannerPoint Fixed(const Field& fixed) {
  return {fixed["use"].Bool(), {static_cast<float>(fixed["x"].Number()), static_cast<float>(fixed["y"].Number())}};
}

platform::AdStandInBehaviour Behaviour(const Field& standIn) {
  platform::AdStandInBehaviour behaviour;
  behaviour.initializeSeconds = standIn["initializeSeconds"].Number();
  behaviour.latencySeconds = standIn["latencySeconds"].Number();
  behaviour.fillRate = standIn["fillRate"].Number();
  const Field codes = standIn["errorCodes"];
  for (std::size_t i = 0; i < codes.Array().size(); ++i) behaviour.errorCodes.push_back(codes.Item(i).Int());
  behaviour.failToShow = standIn["failToShow"].Bool();
  behaviour.watchSeconds = standIn["watchSeconds"].Number();
  behaviour.closeButtonSeconds = standIn["closeButtonSeconds"].Number();
  behaviour.userClosesEarly = standIn["userClosesEarly"].Bool();
  behaviour.rewardReportedTwice = standIn["rewardReportedTwice"].Bool();
  return behaviour;
}

}  // namespace

AdsSettings ParseAdsSettings(const nlohmann::json& document, std::string_view source) {
  const Field ads = Field(document, "", source)["ads"];
  AdsSettings settings;
  const Field order = ads["loadingOrder"];
  for (std::size_t i = 0; i < order.Array().size(); ++i) {
    settings.loadingOrder.push_back(
        static_cast<AdsLoadingOrder>(order.Item(i).OneOf(kLoadingOrderNames, "an ad format such as \"AdmobBanner\"")));
  }
  settings.requestTimeOutSeconds = ads["requestTimeOutSeconds"].Int();
  settings.simpleBannerSize =
      static_cast<BannerSize>(ads["simpleBannerSize"].OneOf(kBannerSizeNames, "\"Adaptive\" or \"Simple_320x50\""));
  settings.deviceAbove2GB = ads["deviceAbove2GB"].Bool();
  settings.simpleBannerFixed = Fixed(ads["simpleBannerFixedPosition"]);
  settings.sqaureBannerFixed = Fixed(ads["sqaureBannerFixedPosition"]);

  const Field admob = ads["admob"];
  const Field admobUnits = admob["units"];
  // Filled by position, so the order must follow the members of AdMobSettings. The units share one
  // type, so swapping two would still compile but give a format another format's ad unit.
  settings.admob = {admob["appId"].String(),          Unit(admobUnits["appOpen"]),
                    Unit(admobUnits["banner"]),       Unit(admobUnits["sqaureBanner"]),
                    Unit(admobUnits["interstitial"]), Unit(admobUnits["splashInterstitial"]),
                    Unit(admobUnits["rewarded"]),     Unit(admobUnits["rewardedInterstitial"])};

  const Field max = ads["max"];
  const Field maxUnits = max["units"];
  // Also positional, following MaxSettings: the key, the debugger switch, then the four units.
  settings.max = {max["sdkKey"].String(),         max["showMaxDebugger"].Bool(),  Unit(maxUnits["banner"]),
                  Unit(maxUnits["sqaureBanner"]), Unit(maxUnits["interstitial"]), Unit(maxUnits["rewarded"])};

  const Field testIds = ads["testing"]["admob"];
  settings.admobTestIdentifiers = {testIds["appOpen"].String(), testIds["banner"].String(),
                                   testIds["interstitial"].String(), testIds["rewarded"].String(),
                                   testIds["rewardedInterstitial"].String()};

  settings.admobStandIn = Behaviour(ads["standIns"]["admob"]);
  settings.maxStandIn = Behaviour(ads["standIns"]["max"]);
  return settings;
}

}  // namespace KestrowMediation
