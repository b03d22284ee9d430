/*
 * Passes game events, errors, consent and ad revenue on to the AppMetrica, GameAnalytics, Firebase
 * and Adjust wrappers. Level events come in pairs: SendLevelStart opens a level and remembers its
 * number, and SendLevelEnd reports and closes it. Their event texts are built in shared buffers
 * guarded by eventMutex_. Consent goes through the key-value store, where SetConsentParameters
 * writes it and ConsentCallBack reads it back for the networks. The per-format ad events only
 * choose labels and then go through AdmobPaid or MaxPaid, which send the revenue out.
 */
#include "services/AnalyticsManager.h"

#include <charconv>
#include <cstdlib>

#include "services/ServicesContext.h"

namespace KestrowMediation {

namespace {

constexpr std::string_view kErrorPrefix = "all_try_catch_erros";

// Avoids calling front() on an empty list, which is undefined. The fallback is static so that the
// returned reference stays valid after the call.
const std::string& FirstOrEmpty(const std::vector<std::string>& values) {
  static const std::string empty;
  return values.empty() ? empty : values.front();
}

}  // namespace

// AppMetrica gets two wrappers over the same kit, one for custom events and one for ad revenue.
// The GameAnalytics and Firebase wrappers also receive the context's flags.
AnalyticsManager::AnalyticsManager(ServicesContext& context)
    : context_(context),
      store_(context.world().Get<platform::KeyValueStore>()),
      appmetrica_(context.world().Get<platform::AppMetricaKit>(), context.print()),
      appmetricaRevenue_(context.world().Get<platform::AppMetricaKit>()),
      gameAnalytics_(context.world().Get<platform::GameAnalyticsKit>(), context.flags()),
      firebase_(context.world().Get<platform::FirebaseAnalyticsKit>(), context.flags()),
      adjust_(context.world().Get<platform::AdjustKit>()) {}

// --- game-facing ---------------------------------------------------------------------------

void AnalyticsManager::GameStartEvent() const { gameAnalytics_.DesignEvent("Game_Started"); }

// Ignores a start while a level is still open, so the first number stands: starts for 3 and then
// 4, followed by an end, report level 3 both times.
void AnalyticsManager::SendLevelStart(int levelno, std::string_view Mode) {
  if (levelStartEventIsSent_) return;
  currentLevel_ = levelno;
  const std::string number = std::to_string(levelno);
  {
    // eventPath_ and progression_ are reused between calls, so the lock is held until both reports
    // have returned; otherwise another thread could clear the text while it is being read.
    const std::lock_guard lock(eventMutex_);
    ReportGameData(eventPath_.Clear().Add(Mode).Add("Level_", number).Add("Start"));
    // Level 3 in a mode called "Classic" gives "Start_Level_3_Classic".
    progression_.assign("Start_Level_").append(number).append("_").append(Mode);
    gameAnalytics_.ProgressionEvent(platform::GAProgressionStatus::Start, progression_);
  }
  levelStartEventIsSent_ = true;
  context_.print().Message(Print::Tag::AnalyticsCall, "Level_Started", number, "Mode", Mode);
}

// Does nothing unless a start was reported, so a repeated end is dropped. The level number comes
// from that start, not from the caller.
void AnalyticsManager::SendLevelEnd(MissionOverValue value, std::string_view Mode) {
  if (!levelStartEventIsSent_) return;
  const std::string number = std::to_string(currentLevel_);
  // Only lose counts as a failure; any other value is reported as a completed level.
  const bool lost = value == MissionOverValue::lose;
  {
    const std::lock_guard lock(eventMutex_);
    ReportGameData(eventPath_.Clear().Add(Mode).Add("Level_", number).Add(lost ? "Fail" : "Complete"));
    progression_.assign(lost ? "Lose_Level_" : "Win_Level_").append(number).append("_").append(Mode);
    gameAnalytics_.ProgressionEvent(
        lost ? platform::GAProgressionStatus::Fail : platform::GAProgressionStatus::Complete, progression_);
  }
  // Firebase is told only about completed levels. This has to come before the reset below, which
  // sets the number to 0.
  if (!lost) firebase_.LevelFinished(currentLevel_);
  // Reopens the way for the next SendLevelStart, which would otherwise be ignored.
  levelStartEventIsSent_ = false;
  currentLevel_ = 0;
  context_.print().Message(Print::Tag::AnalyticsCall, "Level_Finished", NameOf(value), "Mode", Mode);
}

// Builds one path from the mode, the level and then the actions in the order given. It goes to
// AppMetrica alone and does not depend on a level being open.
void AnalyticsManager::SendActions(std::string_view mode, std::string_view levelno,
                                   const std::vector<std::string>& actions) const {
  const std::lock_guard lock(eventMutex_);
  eventPath_.Clear().Add(mode).Add("Level_", levelno);
  for (const std::string& action : actions) eventPath_.Add(action);
  ReportGameData(eventPath_);
}

// Sends the caller's own list as the path, so it needs neither the shared buffer nor the lock.
void AnalyticsManager::SendActions(const std::vector<std::string>& actions) const {
  appmetrica_.ReportCustomEvent(AnalyticsType::GameData, actions);
}

void AnalyticsManager::TrackAdjustEvents(std::string_view Tokken) const {
  adjust_.TrackEvent(Tokken);
  context_.print().Message(Print::Tag::AnalyticsCall, "TokkenID", Tokken);
}

void AnalyticsManager::AdjustGameEvents(
    std::string_view tokken, AdjustEventType eventtype,
    const std::vector<std::pair<std::string, std::string>>& eventsdictionary) const {
  adjust_.TrackGameEvent(tokken, eventtype, eventsdictionary);
  // The event has already been sent; the listing below serves only the log, so it is not built
  // when printing is off.
  if (!context_.print().IsEnabled()) return;
  std::string listing = "{";
  for (const auto& [key, value] : eventsdictionary) {
    // A length above 1 means that an entry already follows the opening brace, so a comma is due.
    // The pairs a=1 and b=2 give {"a" :"1","b" :"2"}.
    if (listing.size() > 1) listing += ",";
    listing.append("\"").append(key).append("\" :\"").append(value).append("\"");
  }
  listing += "}";
  context_.print().Message("Analytics Call, Adjust : " + listing);
}

// Takes no lock itself: the path passed in is the shared eventPath_, so callers must already hold
// eventMutex_.
void AnalyticsManager::ReportGameData(const EventPath& path) const {
  appmetrica_.ReportCustomEvent(AnalyticsType::GameData, path.texts());
}

// --- package-internal ----------------------------------------------------------------------

void AnalyticsManager::SendErrorsEvent(std::string_view error) const {
  // GameAnalytics receives the prefix and the error joined with no separator, while AppMetrica
  // below gets them as two separate path entries.
  const std::string message = std::string(kErrorPrefix) + std::string(error);
  gameAnalytics_.ErrorEvent(platform::GAErrorSeverity::Critical, message);
  const std::vector<std::string> data{std::string(kErrorPrefix), std::string(error)};
  appmetrica_.ReportCustomEvent(AnalyticsType::Extras, data);
  context_.print().Message(Print::Tag::ErrorIn, "All Try Catch Errors", "Mediation_Plugin_Error" + std::string(error));
}

// Only stores the choice, as 1 or 0. The networks hear of it when ConsentCallBack runs, so this
// must be called first.
void AnalyticsManager::SetConsentParameters(bool gdpr_region, bool personalized_ads) const {
  store_.SetInt("KestrowISGDPRAPPLIES", gdpr_region ? 1 : 0);
  store_.SetInt("KestrowISPERSONALIZEDADS", personalized_ads ? 1 : 0);
}

// With nothing stored, GDPR is taken not to apply.
bool AnalyticsManager::ISGDPRAPPLIES() const { return store_.GetInt("KestrowISGDPRAPPLIES", 0) == 1; }

// With nothing stored, this reads as true, the opposite default to ISGDPRAPPLIES.
bool AnalyticsManager::ISPERSONALIZEDADS() const { return store_.GetInt("KestrowISPERSONALIZEDADS", 1) == 1; }

void AnalyticsManager::ConsentCallBack() const {
  const bool gdprApplies = ISGDPRAPPLIES();
  const bool personalized = ISPERSONALIZEDADS();
  firebase_.SetConsent(personalized);
  adjust_.ShareConsent(gdprApplies, personalized);
  // Without a registered ads side, MAX is skipped and the other networks still get their values.
  // The second argument is the do-not-sell flag, the inverse of personalisation: a refusal is sent
  // as (false, true).
  if (AdsSide* ads = context_.ads()) ads->SetMaxConsent(personalized, !personalized);
  context_.print().Message(Print::Tag::GDPRTAG, "GDPR Values That Has Been Sent Are", "ISGDPRAPPLIES", gdprApplies,
                           "ISPERSONALIZEDADS", personalized);
}

void AnalyticsManager::PrintGAConfigValues() const {
  const Print& print = context_.print();
  if (!print.IsEnabled()) return;
  const GameAnalyticsSettings& ga = context_.settings().gameAnalytics;
  // The platform line appears only when the first platform is Android. The lines below are printed
  // even if their list is empty, with nothing after the label.
  if (FirstOrEmpty(ga.platforms) == "Android") print.Message(Print::Tag::SDKInitialization, "GA Platform: Android");
  print.Message(Print::Tag::SDKInitialization, "GA Organization: " + FirstOrEmpty(ga.organizations));
  print.Message(Print::Tag::SDKInitialization, "GA Studio: " + FirstOrEmpty(ga.studios));
  print.Message(Print::Tag::SDKInitialization, "GA GameName: " + FirstOrEmpty(ga.gameNames));
  print.Message(Print::Tag::SDKInitialization, "GA Version: " + FirstOrEmpty(ga.versions));
}

// --- ad revenue ----------------------------------------------------------------------------

double AnalyticsManager::AdmobRevenue(const platform::AdValue& args) {
  // AdMob gives the value in millionths of the currency unit, so 2500 becomes 0.0025. The float
  // keeps about seven significant digits.
  const float revenue = static_cast<float>(args.value) / 1000000.0f;
  char buffer[32];
  // Going through the shortest decimal text yields the double nearest to 0.0025; widening the
  // float directly would give about 0.00249999994. to_chars writes no terminator, so one byte is
  // kept back for the zero that strtod needs.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer - 1, revenue).ptr;
  *end = '\0';
  return std::strtod(buffer, nullptr);
}

// Common path for AdMob's paid events: the converted revenue goes to Adjust and AppMetrica under
// the fixed network name "Admob_Native". GameAnalytics gets an event only when gaEvent is set, and
// that event carries no amount.
void AnalyticsManager::AdmobPaid(const platform::AdValue& args, std::string_view id,
                                 AppmetricaAnalytics::AdFormat format, std::string_view placement,
                                 std::optional<GAAdEvent> gaEvent, std::string_view logText) const {
  const double revenue = AdmobRevenue(args);
  adjust_.AdmobAdRevenue(revenue);
  appmetricaRevenue_.ReportAdRevenue(revenue, format, "Admob_Native", id, placement);
  if (gaEvent) gameAnalytics_.AdEvent(gaEvent->action, gaEvent->type, "admob", placement);
  context_.print().Message(Print::Tag::OnPaidCallbacks, logText);
}

// The MAX counterpart of AdmobPaid. It also reports the impression to Firebase, passes the revenue
// on without dividing it, and names the network that MAX says filled the ad. Adjust and AppMetrica
// use different format enums, hence the two format arguments, which must describe the same format.
void AnalyticsManager::MaxPaid(const platform::MaxAdInfo& adInfo, AdFormat adjustFormat,
                               AppmetricaAnalytics::AdFormat format, std::string_view placement,
                               std::optional<GAAdEvent> gaEvent, std::string_view logText) const {
  firebase_.MaxAdImpression(adInfo);
  adjust_.MaxAdRevenue(adInfo, adjustFormat);
  appmetricaRevenue_.ReportAdRevenue(adInfo.revenue, format, adInfo.networkName, adInfo.adUnitIdentifier, placement);
  if (gaEvent) gameAnalytics_.AdEvent(gaEvent->action, gaEvent->type, "max", placement);
  context_.print().Message(Print::Tag::OnPaidCallbacks, logText);
}

namespace {
using AM = AppmetricaAnalytics::AdFormat;
// GameAnalytics action for interstitials on both networks; the rewarded formats use the one below.
constexpr auto kShowInterstitial = platform::GAAdAction::Show;
constexpr auto kRewardReceived = platform::GAAdAction::RewardReceived;
}  // namespace

// App open ads and banners pass an empty placement and nullopt, so GameAnalytics gets no event for
// them.
void AnalyticsManager::AppOpenAdmobEvent(const platform::AdValue& args, std::string_view _id) const {
  AdmobPaid(args, _id, AM::AppOpen, {}, std::nullopt, "Admob AppOpen On Paid Event Sent");
}

void AnalyticsManager::BannerAdmobEvent(const platform::AdValue& args, std::string_view _id) const {
  AdmobPaid(args, _id, AM::Banner, {}, std::nullopt, "Admob Banner On Paid Event Sent");
}

void AnalyticsManager::SqaureBannerAdmobEvent(const platform::AdValue& args, std::string_view _id) const {
  AdmobPaid(args, _id, AM::MREC, {}, std::nullopt, "Admob Sqaure banner On Paid Event Sent");
}

void AnalyticsManager::InterstitialAdmobEvent(const platform::AdValue& args, std::string_view _id,
                                              std::string_view _placement) const {
  AdmobPaid(args, _id, AM::Interstitial, _placement, GAAdEvent{kShowInterstitial, platform::GAAdType::Interstitial},
            "Admob Interstitial On Paid Event Sent");
}

void AnalyticsManager::RewardedAdmobEvent(const platform::AdValue& args, std::string_view _id,
                                          std::string_view _placement) const {
  AdmobPaid(args, _id, AM::Rewarded, _placement, GAAdEvent{kRewardReceived, platform::GAAdType::RewardedVideo},
            "Admob Rewarded Video On Paid Event Sent");
}

void AnalyticsManager::RewardedInterstitialAdmobEvent(const platform::AdValue& args, std::string_view _id,
                                                      std::string_view _placement) const {
  // GameAnalytics receives a rewarded interstitial as a rewarded video; only AppMetrica is given
  // the separate format.
  AdmobPaid(args, _id, AM::RewardedInterstitial, _placement,
            GAAdEvent{kRewardReceived, platform::GAAdType::RewardedVideo},
            "Admob Rewarded Interstitial On Paid Event Sent");
}

void AnalyticsManager::BannerMaxEvent(const platform::MaxAdInfo& adInfo) const {
  MaxPaid(adInfo, AdFormat::Banner, AM::Banner, {}, std::nullopt, "Max Banner On Paid Event Sent");
}

void AnalyticsManager::MrecMaxEvent(const platform::MaxAdInfo& adInfo) const {
  // The 300x250 rectangle is SqaureBanner in the Adjust enum and MREC in AppMetrica's.
  MaxPaid(adInfo, AdFormat::SqaureBanner, AM::MREC, {}, std::nullopt, "Max Sqaure Banner On Paid Event Sent");
}

void AnalyticsManager::InterstitialMaxEvent(const platform::MaxAdInfo& adInfo, std::string_view _placement) const {
  MaxPaid(adInfo, AdFormat::Interstitial, AM::Interstitial, _placement,
          GAAdEvent{kShowInterstitial, platform::GAAdType::Interstitial}, "Max Interstitial On Paid Event Sent");
}

void AnalyticsManager::RewardedMaxEvent(const platform::MaxAdInfo& adInfo, std::string_view _placement) const {
  MaxPaid(adInfo, AdFormat::Rewarded, AM::Rewarded, _placement,
          GAAdEvent{kRewardReceived, platform::GAAdType::RewardedVideo}, "Max Rewarded On Paid Event Sent");
}

void AnalyticsManager::AppOpenMaxEvent(const platform::MaxAdInfo& adInfo) const {
  MaxPaid(adInfo, AdFormat::AppOpen, AM::AppOpen, {}, std::nullopt, "Max AppOpen On Paid Event Sent");
}

}  // namespace KestrowMediation
