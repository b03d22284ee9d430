/*
 * Starts the package's services one after another and then reports the launch.
 * StartMediationPlugin counts the session, stores the testing mode and starts PluginSequence,
 * which waits a second after each step and hands over to CheckSDKStatusToProceed for the splash
 * ad, the random-ad timer and the report. Readiness is shared through the flags in
 * ServicesContext. Awake must run first because it fetches that context; the ads and consent sides
 * may be null and are tested before use.
 */
#include "services/SDKManager.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/device/DeviceInfo.h"
#include "platform/runtime/World.h"
#include "platform/services/AppMetricaKit.h"
#include "platform/services/GameAnalyticsKit.h"
#include "platform/services/RemoteConfigKit.h"
#include "platform/services/ToastKit.h"
#include "platform/store/KeyValueStore.h"
#include "services/AnalyticsManager.h"
#include "services/LoadingScript.h"
#include "services/RemoteValuesScript.h"
#include "services/RequestTimeOut.h"
#include "services/ServicesContext.h"
#include "services/ThreadDispatcher.h"

namespace KestrowMediation {

namespace {

constexpr std::string_view kTestingModeKey = "InTestingMode";
constexpr std::string_view kSessionKey = "SeasionNumber";
constexpr std::string_view kInternetDialogueKey = "InternetDialogueValue";

// Integer division drops the remainder: 3584 MB gives 3, and anything under 1024 MB gives 0.
int WholeGigabytes(int megabytes) { return megabytes / 1024; }

std::string Gigabytes(int megabytes) { return std::to_string(WholeGigabytes(megabytes)) + "GB"; }

}  // namespace

void SDKManager::Awake() {
  context_ = &world().Get<ServicesContext>();
  const ServicesSettings& settings = context_->settings();
  // Only held here; the stored testing mode changes when StartMediationPlugin calls
  // InitializeStaticValues.
  tempInTestingMode = settings.inTestingMode;
  adjust.appToken = settings.adjustAppToken;
  rateus = settings.links.rateus;
  moregames = settings.links.moregames;
  privacypolicy = settings.links.privacypolicy;
  ThreadDispatcher::Initialize(world());
  // PluginConfigsSendEvent returns at once while this flag is set, so clearing it lets this run
  // send its report.
  context_->flags().PluginConfigValuesSent = false;
}

// --- stored properties ---------------------------------------------------------------------

bool SDKManager::InTestingMode() const {
  return world().Get<platform::KeyValueStore>().GetInt(kTestingModeKey, 0) != 0;
}

void SDKManager::SetInTestingMode(bool value) {
  world().Get<platform::KeyValueStore>().SetInt(kTestingModeKey, value ? 1 : 0);
}

int SDKManager::SeassionNumber() const { return world().Get<platform::KeyValueStore>().GetInt(kSessionKey, 0); }

void SDKManager::SetSeassionNumber(int value) { world().Get<platform::KeyValueStore>().SetInt(kSessionKey, value); }

bool SDKManager::ShowInternetDialogue() const {
  // Only a stored 1 means true, and an absent key reads as 0 and gives false. InTestingMode
  // differs in taking any nonzero value as true.
  return world().Get<platform::KeyValueStore>().GetInt(kInternetDialogueKey, 0) == 1;
}

void SDKManager::SetShowInternetDialogue(bool value) {
  world().Get<platform::KeyValueStore>().SetInt(kInternetDialogueKey, value ? 1 : 0);
}

// --- operations ----------------------------------------------------------------------------

void SDKManager::StartMediationPlugin() {
  // Counted before the sequence starts, so a first launch goes from the absent key's 0 to 1 and
  // ShowSplashAd receives 1.
  SetSeassionNumber(SeassionNumber() + 1);
  // Stored before the coroutine starts, because Print reads this key to decide whether to log and
  // the Adjust step reads it to choose sandbox or production.
  InitializeStaticValues();
  StartCoroutine(PluginSequence());
  // Does not wait for the sequence, whose AdMob step comes only after two one-second waits.
  if (AdsSide* ads = context_->ads()) ads->StartLoadingAds();
}

void SDKManager::InitializeStaticValues() { SetInTestingMode(tempInTestingMode); }

// The engine log itself stays on: it also carries the game's own lines, which hosts and tools
// read; the package's lines are already gated by Print.
void SDKManager::SetVerbose(bool value) {
  // One switch is translated into each kit's own terms. Switched off, Adjust is suppressed
  // altogether while Firebase still logs errors.
  if (AdsSide* ads = context_->ads()) ads->SetMaxVerbose(value);
  world().Get<platform::GameAnalyticsKit>().SetLogSettings(
      {.infoLogBuild = value, .infoLogEditor = value, .verboseLogBuild = value});
  world().Get<platform::AdjustKit>().SetLogLevel(value ? platform::AdjustLogLevel::Verbose
                                                       : platform::AdjustLogLevel::Suppress);
  world().Get<platform::RemoteConfigKit>().SetLogLevel(value ? platform::FirebaseLogLevel::Verbose
                                                             : platform::FirebaseLogLevel::Error);
}

void SDKManager::ShowToast(std::string_view message) {
  try {
    // Toasts are optional: a world without a ToastKit shows nothing, and an exception from the kit
    // ends as a debug line instead of reaching the caller.
    if (platform::ToastKit* toasts = world().TryGet<platform::ToastKit>()) toasts->ShowToast(message);
  } catch (const std::exception& error) {
    context_->print().Message(Print::Tag::ErrorIn, "Toast", error.what());
  }
}

void SDKManager::StartRequestTimeOut(std::string timerName, int _time, std::function<void()> FinishedCallBack) {
  platform::GameObject& object = world().CreateGameObject(std::move(timerName));
  // The new object lives for this one countdown and is destroyed by RequestTimeOut after the
  // callback. Nothing is returned to cancel it with, so the callback must allow for a request that
  // has already been answered.
  object.AddComponent<RequestTimeOut>().StartTimer(_time, std::move(FinishedCallBack));
}

void SDKManager::CheckInternetPing(std::string name, InternetConnectivity::Result callback) {
  platform::GameObject& object = world().CreateGameObject(std::move(name));
  object.AddComponent<InternetConnectivity>().CheckInternetConnection(1.0f, 120, std::move(callback));
}

// paused is not tested, so the buffer is sent on pause and on resume alike. Android may kill a
// paused app without OnDestroy running, which makes the pause the last dependable moment to send.
void SDKManager::OnApplicationPause(bool paused) { world().Get<platform::AppMetricaKit>().SendEventsBuffer(); }

// The persistent object goes only when the game ends: this is the quit moment.
void SDKManager::OnDestroy() { world().Get<platform::AppMetricaKit>().SendEventsBuffer(); }

// The limit itself is excluded: 1024 MB fails and 1025 MB passes. Both the AdMob and the MAX step
// depend on this.
bool SDKManager::IsDeviceValid() const { return world().Get<platform::DeviceInfo>().systemMemoryMB() > 1024; }

bool SDKManager::UsingLoadingScreen() const {
  const LoadingScript* loading = context_->loadingInstance.get();
  return loading && loading->IsUsingLoading;
}

// --- the plugin sequence -------------------------------------------------------------------

platform::Routine SDKManager::PluginSequence() {
  SDKFlags& flags = context_->flags();
  const Print& print = context_->print();
  const platform::WaitForSeconds step{1.0f};

  startloadtime = static_cast<float>(world().time().time);
  flags.AllSDKInitialized = false;
  print.Message(Print::Tag::SDKInitialization, "Initializing.......");

  // The answer comes later and no step waits for it, so the steps below may run on default or on
  // fetched values, depending on how fast it arrives.
  if (RemoteValuesScript* remote = remotevaluesManager.get()) remote->ConfigFireBase();
  co_await step;

  if (ConsentSide* consent = context_->consent()) consent->StartGDPRConsentInitialization();
  co_await step;

  AdsSide* ads = context_->ads();
  // A refused device skips AdMob and has its flag cleared; with a valid device but no ads side the
  // flag is left as it was.
  if (!IsDeviceValid()) {
    flags.AdmobIsInitialized = false;
  } else if (ads) {
    ads->InitializeAdmob();
  }
  co_await step;

  platform::GameAnalyticsKit& gameAnalytics = world().Get<platform::GameAnalyticsKit>();
  gameAnalytics.Initialize();
  gameAnalytics.SubscribeMaxImpressions();
  flags.GameAnalyticsInitialization = true;
  co_await step;

  // Fetched again because two waits have passed since the last look and the ads side may have come
  // or gone in between.
  ads = context_->ads();
  // The order matters: ads is tested for null before IsDeviceAbove2GB is called on it. MAX thus
  // needs a stricter memory check than AdMob.
  if (!(IsDeviceValid() && ads && ads->IsDeviceAbove2GB())) {
    flags.MaxMediationIsInitialized = false;
  } else {
    ads->InitializeMaxMediation();
  }
  co_await step;

  adjust.environment = InTestingMode() ? platform::AdjustEnvironment::Sandbox : platform::AdjustEnvironment::Production;
  print.Message(Print::Tag::SDKInitialization, "Adjust Environment",
                platform::AdjustEnvironmentName(adjust.environment));
  world().Get<platform::AdjustKit>().Start({adjust.appToken, adjust.environment, adjust.logLevel});
  flags.AdjustInitialization = true;
  co_await step;

  // Means that each step had its turn, not that each service came up: a skipped network or an
  // unanswered fetch does not hold it back. Six one-second waits lie before it, so it is set about
  // six seconds of game time after the start.
  flags.AllSDKInitialized = true;
  StartCoroutine(CheckSDKStatusToProceed());
}

platform::Routine SDKManager::CheckSDKStatusToProceed() {
  SDKFlags& flags = context_->flags();
  const Print& print = context_->print();
  // With a loading screen the extra wait is one second here, without one it is half a second
  // further down. Both run on real time, so a stopped time scale does not hold them up.
  if (UsingLoadingScreen()) co_await platform::WaitForSecondsRealtime{1.0f};

  if (flags.AllSDKInitialized) {
    if (AdsSide* ads = context_->ads()) ads->ResetTimerOnStartAdTime();
    // Every kit is started now: it gets the stored consent whether or not this launch's consent
    // flow has answered (offline it never starts); a later answer pushes its own decision.
    context_->analytics().ConsentCallBack();
    print.Message(Print::Tag::SDKInitialization, "All Plugins", "True");
    print.Message(Print::Tag::SDKInitialization, "Session Number", SeassionNumber());
    context_->analytics().PrintGAConfigValues();
    co_await platform::WaitForSeconds{0.5f};
    // AdmobInterOnStart is read only now, so a value fetched during the start steps still applies
    // to this launch's splash ad.
    if (AdsSide* ads = context_->ads()) ads->ShowSplashAd(SeassionNumber(), AdmobInterOnStart);
    flags.StartCheckingInternetConnection = true;
    finishloadtime = static_cast<float>(world().time().time);
  }

  if (!UsingLoadingScreen()) co_await platform::WaitForSecondsRealtime{0.5f};
  // Follows ShowSplashAd, so the random-ad timer is armed only after the splash ad was asked for.
  // The period is whatever RANDOM_ADS_TIMER holds by now, fetched or default.
  if (AdsSide* ads = context_->ads()) ads->ArmRandomAds(RANDOM_ADS_TIMER);
  PluginConfigsSendEvent();
}

// --- the launch report ---------------------------------------------------------------------

void SDKManager::PluginConfigsSendEvent() {
  SDKFlags& flags = context_->flags();
  if (flags.PluginConfigValuesSent) return;
  try {
    SendPluginConfigurations();
  } catch (const std::exception& error) {
    context_->analytics().SendErrorsEvent(std::string("Erron_In_PluginConfigsSendEvent_") + error.what());
  }
  // Set after a failure too, so the report is tried once per launch. If an event throws halfway,
  // those before it have been reported and the rest are dropped.
  flags.PluginConfigValuesSent = true;
}

void SDKManager::SendPluginConfigurations() {
  // Read once up front, so the events and the log lines describe the same moment even if a flag
  // changes while they are sent.
  const PluginFacts facts = ReadPluginFacts();
  const AnalyticsManager& analytics = context_->analytics();
  const auto report = [&](std::vector<std::string> list) {
    analytics.appmetrica().ReportCustomEvent(AnalyticsType::PluginConfigurations, list);
  };
  // A list is a path of names ending in the value. Frequency and Count repeat the processor's name
  // so that they sit beneath it.
  report({"ApplicationInsights", "InstallerName", facts.installer});
  report({"DeviceConfigs", "DeviceType", facts.deviceType});
  report({"DeviceConfigs", "SupportTextureFormat", facts.supportsAstc6x6});
  report({"DeviceConfigs", "IsBelow2GBRam", facts.below2GB});
  report({"DeviceConfigs", "Memory", facts.memory});
  report({"DeviceConfigs", "GraphicsMemory", facts.graphicsMemory});
  report({"DeviceConfigs", "Processor", facts.processor});
  report({"DeviceConfigs", "Processor", facts.processor, "Stats", "Frequency", facts.frequency});
  report({"DeviceConfigs", "Processor", facts.processor, "Stats", "Count", facts.count});
  report({"InternetStatus", facts.internet});
  report({"GDPRStatus", "ISGDPRAPPLIES", facts.gdprApplies});
  report({"GDPRStatus", "ISPERSONALIZEDADS", facts.personalizedAds});
  report({"PluginInitialization", "Admob", facts.admob});
  report({"PluginInitialization", "Max", facts.max});
  report({"PluginInitialization", "Firebase", facts.firebase});
  report({"PluginInitialization", "Adjust", facts.adjust});
  // LogPluginFacts joins its strings before Print could refuse them, so the test here saves that
  // work when logging is off.
  if (context_->print().IsEnabled()) LogPluginFacts(facts);
}

SDKManager::PluginFacts SDKManager::ReadPluginFacts() const {
  const platform::DeviceInfo& device = world().Get<platform::DeviceInfo>();
  const AnalyticsManager& analytics = context_->analytics();
  const SDKFlags& flags = context_->flags();
  // The facts become text here, which gives events and log the same spelling: flags as True or
  // False, and memory in whole gigabytes, so 3584 MB reads 3GB.
  return {.installer = device.installerName(),
          .deviceType = std::string(platform::NameOf(device.deviceType())),
          .supportsAstc6x6 = Print::Text(false),  // the desktop OpenGL path has no ASTC
          .below2GB = Print::Text(WholeGigabytes(device.systemMemoryMB()) <= 2),
          .memory = Gigabytes(device.systemMemoryMB()),
          .graphicsMemory = Gigabytes(device.graphicsMemoryMB()),
          .processor = device.processorType(),
          .frequency = std::to_string(device.processorFrequencyMHz()),
          .count = std::to_string(device.processorCount()),
          .internet = std::string(platform::NameOf(device.reachability())),
          .gdprApplies = Print::Text(analytics.ISGDPRAPPLIES()),
          .personalizedAds = Print::Text(analytics.ISPERSONALIZEDADS()),
          .admob = Print::Text(flags.AdmobIsInitialized.load()),
          .max = Print::Text(flags.MaxMediationIsInitialized.load()),
          .firebase = Print::Text(flags.FirebaseInitialized.load()),
          .adjust = Print::Text(flags.AdjustInitialization.load())};
}

void SDKManager::LogPluginFacts(const PluginFacts& facts) const {
  const Print& print = context_->print();
  // The line goes in as one part, so Print puts its separator only between the tag and the text
  // and leaves the arrows alone.
  const auto log = [&](const std::string& line) { print.Message(Print::Tag::SDKInitialization, line); };
  log("ApplicationInsights => InstallerName => " + facts.installer);
  log("DeviceConfigs => DeviceType => " + facts.deviceType);
  log("DeviceConfigs => SupportTextureFormat => " + facts.supportsAstc6x6);
  log("DeviceConfigs => IsBelow2GBRam => " + facts.below2GB);
  log("DeviceConfigs => Memory => " + facts.memory);
  log("DeviceConfigs => GraphicsMemory => " + facts.graphicsMemory);
  log("DeviceConfigs => processor => " + facts.processor + ", Frequency => " + facts.frequency + ", Count => " +
      facts.count + " ");
  log("InternetStatus => " + facts.internet);
  log("GDPRStatus => ISGDPRAPPLIES => " + facts.gdprApplies);
  log("GDPRStatus => ISPERSONALIZEDADS => " + facts.personalizedAds);
  log("PluginInitialization =>Admob =>" + facts.admob);
  log("PluginInitialization =>Max => " + facts.max);
  log("PluginInitialization =>Firebase => " + facts.firebase);
  log("PluginInitialization =>Adjust =>" + facts.adjust);
}

}  // namespace KestrowMediation
