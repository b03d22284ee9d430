/*
 * Runs a chain of kit calls, each started by the answer to the one before: dependency check,
 * defaults, fetch, activation. ConfigFireBase begins it with SDKManager's current values as
 * defaults, and OnActivated ends it by raising OnServerFetchedValues, whose subscriber copies the
 * readings back. RemoteConfigValues serves both halves, first as the defaults sent and then as the
 * table printed. sDKManager must be set before ConfigFireBase, which dereferences it without a
 * null test.
 */
#include "services/RemoteValuesScript.h"

#include <functional>
#include <optional>
#include <stdexcept>

#include "platform/runtime/World.h"
#include "platform/services/FirebaseAnalyticsKit.h"
#include "services/AnalyticsManager.h"
#include "services/SDKManager.h"
#include "services/ServicesContext.h"

namespace KestrowMediation {

namespace {

constexpr std::string_view kTrueOrFalse = "true or false";
constexpr std::string_view kFiniteNumber = "a finite number";
constexpr std::string_view kRandomAdsPeriod = "-1 (off) or a positive number of seconds";

// The random-interstitial period: -1 switches it off, anything else must be a period the timer
// can count down, so that a zero or a stray negative cannot show an ad every few seconds.
std::optional<double> RandomAdsPeriod(const platform::RemoteConfigValue& value) {
  const std::optional<double> period = value.ReadDouble();
  // 30 and -1 come back as they are; 0, -5 and NaN fail both tests and give nullopt, so Read warns
  // and the caller keeps its period.
  if (period && (*period == -1 || *period > 0)) return period;
  return std::nullopt;
}

// Visits whichever alternative the default holds, so the matching Print::Text overload formats it:
// a bool as True or False, a number as its digits.
std::string BoxedText(const platform::RemoteDefault& value) {
  return std::visit([](const auto& v) { return Print::Text(v); }, value);
}

}  // namespace

void RemoteValuesScript::Awake() {
  context_ = &world().Get<ServicesContext>();
  kit_ = &world().Get<platform::RemoteConfigKit>();
}

// Wraps a continuation so that the kit's answer, on whatever thread, runs it on the main thread
// while this component still exists.
template <typename... Args, typename Continue>
auto RemoteValuesScript::OnMainThread(Continue next) {
  // The answer may come after the component is gone, so the closure holds a queue handle and a Ref
  // instead of a bare this. The Ref is tested inside the posted task, and a dead component drops
  // the answer. The arguments are copied into the task because it may run after the kit's call has
  // returned.
  return
      [queue = context_->mainThreadQueueHandle(), self = platform::Ref<RemoteValuesScript>(this), next](Args... args) {
        PostToMainThread(queue, [self, next, args...] {
          if (RemoteValuesScript* script = self.get()) (script->*next)(args...);
        });
      };
}

// Callable once per component: a second call would register the same keys again and
// AddRemotevalues would throw. The defaults are collected and the handler subscribed before the
// kit is asked, so both are in place whenever it answers.
void RemoteValuesScript::ConfigFireBase() {
  context_->flags().FirebaseInitialized = false;
  SetPluginsServerValues();
  OnServerFetchedValues.Subscribe([this] { GetPluginServerValues(); });
  kit_->CheckAndFixDependencies(OnMainThread<platform::FirebaseDependencyStatus>(&RemoteValuesScript::OnDependencies));
}

void RemoteValuesScript::OnDependencies(platform::FirebaseDependencyStatus status) {
  if (status != platform::FirebaseDependencyStatus::Available) {
    // Appended rather than chained with +: GCC 12 raises a false array-bounds error on the chain.
    std::string message = "ConfigFireBase : Could not resolve all Firebase dependencies: ";
    message += platform::FirebaseDependencyStatusName(status);
    context_->analytics().SendErrorsEvent(message);
    // The chain stops here: no fetch is made, FirebaseInitialized stays false and SDKManager keeps
    // its values.
    return;
  }
  world().Get<platform::FirebaseAnalyticsKit>().SetAnalyticsCollectionEnabled(true);
  context_->print().Message(Print::Tag::FirebaseTag, "Default Values");
  // Sends the whole table as it stands now, so a key added through AddRemotevalues after this
  // point is not among the defaults.
  kit_->SetDefaults(RemoteConfigValues, OnMainThread<>(&RemoteValuesScript::OnDefaultsSet));
}

void RemoteValuesScript::OnDefaultsSet() {
  const Print& print = context_->print();
  print.Message(Print::Tag::FirebaseTag, "Default Values Are Set", RemoteConfigValues.size());
  PrintValues();
  print.Message(Print::Tag::FirebaseTag, "Fetching data");
  kit_->Fetch(0.0, OnMainThread<platform::FetchOutcome>(&RemoteValuesScript::OnFetched));
}

void RemoteValuesScript::OnFetched(const platform::FetchOutcome& outcome) {
  const Print& print = context_->print();
  // An incomplete fetch is noted but does not end the method; the kit's last fetch status decides
  // what follows.
  if (!outcome.completed) {
    context_->flags().FirebaseInitialized = false;
    print.Message(Print::Tag::FirebaseTag, "Fetch Failed", outcome.errorMessage);
  }
  const platform::FetchInfo info = kit_->Info();
  switch (info.lastFetchStatus) {
    case platform::LastFetchStatus::Success:
      // Remote Config serves fetched values only after activation, so setting the flag and copying
      // the values wait for OnActivated.
      kit_->ActivateFetched(OnMainThread<bool>(&RemoteValuesScript::OnActivated));
      return;
    case platform::LastFetchStatus::Failure:
      context_->flags().FirebaseInitialized = false;
      if (info.lastFetchFailureReason == platform::FetchFailureReason::Throttled) {
        print.Message("Fetch throttled until " + info.throttledEndTime);
      } else if (info.lastFetchFailureReason == platform::FetchFailureReason::Error) {
        print.Message("Fetch failed for unknown reason");
      }
      return;
    case platform::LastFetchStatus::Pending:
      context_->flags().FirebaseInitialized = false;
      print.Message("Latest Fetch call still pending.");
      return;
  }
}

// changed is not consulted, so an activation that reports no change still copies the values into
// SDKManager.
void RemoteValuesScript::OnActivated(bool changed) {
  context_->print().Message(Print::Tag::FirebaseTag, "Remote data loaded and ready in");
  context_->flags().FirebaseInitialized = true;
  // GetPluginServerValues runs inside this call and updates SHOW_VERBOSE, so the printing and
  // SetVerbose have to come after it to follow the new setting.
  OnServerFetchedValues.Invoke();
  PrintAllServerValues();
  if (SDKManager* manager = sDKManager.get()) manager->SetVerbose(context_->flags().SHOW_VERBOSE);
}

void RemoteValuesScript::AddRemotevalues(const RemoteValues& values) {
  for (const auto& [key, value] : values) {
    for (const auto& entry : RemoteConfigValues) {
      // The table already holds the earlier entries of this same list, so a duplicate within
      // values throws too; the entries before it stay registered.
      if (entry.first == key) throw std::logic_error("remote value registered twice: " + key);
    }
    RemoteConfigValues.emplace_back(key, value);
  }
}

void RemoteValuesScript::SetPluginsServerValues() {
  const SDKManager& m = *sDKManager;
  // The keys must match those in GetPluginServerValues exactly, or a tunable is sent and not read
  // back, or read without a default. ShowInternetDialogue comes from the key-value store, so its
  // default is the value last saved there.
  AddRemotevalues({{"Reviewbool", m.REVIEW_BOOL},
                   {"ShowVerbose", context_->flags().SHOW_VERBOSE.load()},
                   {"StartAdTime", m.START_AD_TIME},
                   {"AdTime", m.AD_TIME},
                   {"RandomsAdsTimer", m.RANDOM_ADS_TIMER},
                   {"AdsLoadingStrategy", m.ADS_LOADING_STRATEGY},
                   {"AdmobInterOnStart", m.AdmobInterOnStart},
                   {"RewardedInterTimer", m.RewardedInterTimer},
                   {"ShowInternetDialogue", m.ShowInternetDialogue()},
                   {"EnableMaxApplicationAds", m.EnableMaxApplicationAds}});
}

template <typename Reading>
auto RemoteValuesScript::Read(std::string_view key, Reading reading, std::string_view expected) {
  const platform::RemoteConfigValue value = GetKey(key);
  // std::invoke accepts a member function of RemoteConfigValue as well as a free function such as
  // RandomAdsPeriod. GetKey has already put the published text into the table, so with
  // RandomsAdsTimer published as 0 the log shows 0 while SDKManager keeps its old period.
  const auto read = std::invoke(reading, value);
  if (!read) {
    world().log().Warning("remote value " + std::string(key) + ": expected " + std::string(expected) + ", got '" +
                          value.text + "'; the default stays");
  }
  return read;
}

void RemoteValuesScript::GetPluginServerValues() {
  SDKManager& m = *sDKManager;
  SDKFlags& flags = context_->flags();
  const auto boolean = &platform::RemoteConfigValue::ReadBoolean;
  const auto number = &platform::RemoteConfigValue::ReadDouble;
  // A failed reading writes the current value back through value_or, so one unreadable key does
  // not affect the others.
  m.REVIEW_BOOL = Read("Reviewbool", boolean, kTrueOrFalse).value_or(m.REVIEW_BOOL);
  flags.SHOW_VERBOSE = Read("ShowVerbose", boolean, kTrueOrFalse).value_or(flags.SHOW_VERBOSE.load());
  m.START_AD_TIME = Read("StartAdTime", number, kFiniteNumber).value_or(m.START_AD_TIME);
  m.AD_TIME = Read("AdTime", number, kFiniteNumber).value_or(m.AD_TIME);
  m.RANDOM_ADS_TIMER = Read("RandomsAdsTimer", RandomAdsPeriod, kRandomAdsPeriod).value_or(m.RANDOM_ADS_TIMER);
  m.ADS_LOADING_STRATEGY = Read("AdsLoadingStrategy", &platform::RemoteConfigValue::ReadLong, "a whole number")
                               .value_or(m.ADS_LOADING_STRATEGY);
  m.AdmobInterOnStart = Read("AdmobInterOnStart", boolean, kTrueOrFalse).value_or(m.AdmobInterOnStart);
  m.RewardedInterTimer = Read("RewardedInterTimer", number, kFiniteNumber).value_or(m.RewardedInterTimer);
  // Goes through the setter because this value lives in the key-value store, where it outlasts the
  // run and becomes the next launch's default.
  m.SetShowInternetDialogue(Read("ShowInternetDialogue", boolean, kTrueOrFalse).value_or(m.ShowInternetDialogue()));
  m.EnableMaxApplicationAds =
      Read("EnableMaxApplicationAds", boolean, kTrueOrFalse).value_or(m.EnableMaxApplicationAds);
}

platform::RemoteConfigValue RemoteValuesScript::GetKey(std::string_view key) {
  platform::RemoteConfigValue value = kit_->GetValue(key);
  // This copy is only for the table; the caller gets the kit's value unchanged. Empty text is
  // tabled as its boolean reading so that the log line is not blank, and a default held as a
  // number becomes text once its key is read.
  platform::RemoteDefault shown =
      value.text.empty() ? platform::RemoteDefault(value.BooleanValue()) : platform::RemoteDefault(value.text);
  for (auto& entry : RemoteConfigValues) {
    if (entry.first == key) {
      entry.second = std::move(shown);
      return value;
    }
  }
  RemoteConfigValues.emplace_back(std::string(key), std::move(shown));
  return value;
}

void RemoteValuesScript::PrintAllServerValues() const {
  context_->print().Message(Print::Tag::FirebaseTag,
                            "----------------------------------------------------------------");
  PrintValues();
}

void RemoteValuesScript::PrintValues() const {
  const Print& print = context_->print();
  // Message would drop the lines anyway; testing first spares converting the whole table to text.
  if (!print.IsEnabled()) return;
  for (const auto& [key, value] : RemoteConfigValues) print.Message(Print::Tag::FirebaseTag, key, BoxedText(value));
}

}  // namespace KestrowMediation
