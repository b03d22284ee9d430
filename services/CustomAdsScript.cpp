/*
 * Forwards the game's calls to the managers behind it, testing each reference first so that a
 * missing manager makes the call do nothing or return a neutral value. Instance methods use the
 * scene-set references, while the static analytics calls go through the registered instance to the
 * world's ServicesContext. Awake registers the instance and builds the readiness predicate, so it
 * has to run before either is used. StartMediationPlugin then prepares the remote values and
 * starts SDKManager.
 */
#include "services/CustomAdsScript.h"

#include "platform/device/DeviceInfo.h"
#include "platform/runtime/World.h"
#include "platform/runtime/WorldState.h"
#include "services/AdsManager.h"
#include "services/AdsRunState.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteValuesScript.h"
#include "services/SDKManager.h"
#include "services/ServicesContext.h"

namespace KestrowMediation {

namespace {

// Yields null while no instance is registered, which is what lets the static calls below run at
// any time; their events are then dropped, not kept for later.
AnalyticsManager* InstanceAnalytics() {
  CustomAdsScript* self = CustomAdsScript::Instance().get();
  return self ? &self->world().Get<ServicesContext>().analytics() : nullptr;
}

}  // namespace

platform::Ref<CustomAdsScript>& CustomAdsScript::Instance() { return AdsRunState::Current().customAdsInstance; }

void CustomAdsScript::Awake() {
  Instance() = this;
  context_ = &world().Get<ServicesContext>();
  // Captures the flags and the run state, not this component, so a copy of the predicate does not
  // depend on the component's own lifetime. Until Awake has assigned it, the std::function is
  // empty, and calling it would throw.
  pluginInitialized_ = [flags = &context_->flags(), run = &platform::WorldState<AdsRunState>(world())] {
    return flags->AllSDKInitialized && run->IsSplashAdShown;
  };
}

void CustomAdsScript::OnDestroy() {
  // Clears the slot only if it still refers to this object, so destroying an older instance does
  // not unregister a newer one.
  if (Instance().get() == this) Instance().reset();
}

float CustomAdsScript::AdTimerLeft() const {
  const AdsManager* ads = adsManager.get();
  // Without an AdsManager the result is 0, the same as a timer that has just run out.
  return ads ? static_cast<float>(ads->AdTimeExtra) : 0.0f;
}

float CustomAdsScript::SeassionNumber() const {
  const SDKManager* sdk = sDKManager.get();
  return sdk ? static_cast<float>(sdk->SeassionNumber()) : 0.0f;
}

// --- start-up ------------------------------------------------------------------------------

void CustomAdsScript::StartMediationPlugin() {
  if (RemoteValuesScript* remote = remotevaluesManager.get()) {
    // The scene-set DIRECT_IN_GAME becomes the default for the key, and a later fetch overwrites
    // the field through OnServerFetchedValues.
    remote->AddRemotevalues({{"DirectInGame", platform::RemoteDefault{DIRECT_IN_GAME}}});
    remote->OnServerFetchedValues.Subscribe([this] { OnServerFetchedValues(); });
  }
  // Comes last so that the default and the subscription are in place before start-up can bring in
  // fetched values.
  if (SDKManager* sdk = sDKManager.get()) sdk->StartMediationPlugin();
}

void CustomAdsScript::OnServerFetchedValues() { DIRECT_IN_GAME = GetKey("DirectInGame").BooleanValue(); }

platform::RemoteConfigValue CustomAdsScript::GetKey(std::string_view Key) const {
  RemoteValuesScript* remote = remotevaluesManager.get();
  // With no remote manager the caller gets a default-constructed value, not an error.
  return remote ? remote->GetKey(Key) : platform::RemoteConfigValue{};
}

// --- analytics -----------------------------------------------------------------------------

void CustomAdsScript::GameStartEvent() {
  if (AnalyticsManager* analytics = InstanceAnalytics()) analytics->GameStartEvent();
}

void CustomAdsScript::SendLevel_Start(int levelno, std::string_view LevelType) {
  if (AnalyticsManager* analytics = InstanceAnalytics()) analytics->SendLevelStart(levelno, LevelType);
}

void CustomAdsScript::SendLevel_EndWin(std::string_view LevelType) {
  if (AnalyticsManager* analytics = InstanceAnalytics()) analytics->SendLevelEnd(MissionOverValue::Win, LevelType);
}

void CustomAdsScript::SendLevel_EndLose(std::string_view LevelType) {
  if (AnalyticsManager* analytics = InstanceAnalytics()) analytics->SendLevelEnd(MissionOverValue::lose, LevelType);
}

void CustomAdsScript::SendLevelActions(std::string_view mode, std::string_view levelno,
                                       const std::vector<std::string>& actions) {
  if (AnalyticsManager* analytics = InstanceAnalytics()) analytics->SendActions(mode, levelno, actions);
}

void CustomAdsScript::SendActions(const std::vector<std::string>& actions) {
  if (AnalyticsManager* analytics = InstanceAnalytics()) analytics->SendActions(actions);
}

void CustomAdsScript::TrackAdjustEvents(std::string_view Tokken) {
  if (AnalyticsManager* analytics = InstanceAnalytics()) analytics->TrackAdjustEvents(Tokken);
}

// --- links ---------------------------------------------------------------------------------

void CustomAdsScript::OpenLink(const std::string& url) const {
  // TryGet allows for a world without a DeviceInfo, where the link is simply not opened.
  if (platform::DeviceInfo* device = world().TryGet<platform::DeviceInfo>()) device->OpenURL(url);
}

void CustomAdsScript::OpenLink_RateUs() const {
  if (const SDKManager* sdk = sDKManager.get()) OpenLink(sdk->rateus);
}

void CustomAdsScript::OpenLink_MoreGames() const {
  if (const SDKManager* sdk = sDKManager.get()) OpenLink(sdk->moregames);
}

void CustomAdsScript::OpenLink_PrivacyPolicy() const {
  if (const SDKManager* sdk = sDKManager.get()) OpenLink(sdk->privacypolicy);
}

// --- ads -----------------------------------------------------------------------------------

void CustomAdsScript::ShowBanner(BannerType bannerType, BannerPosition bannerPosition, BannerPosition mrecPosition) {
  if (AdsManager* ads = adsManager.get()) ads->ShowBanners(bannerType, bannerPosition, mrecPosition);
}

void CustomAdsScript::ShowIntersitial(std::string_view placement, InterstitialType type, bool WithTimer,
                                      bool ResetTimer) {
  if (AdsManager* ads = adsManager.get()) ads->ShowIntersitial(placement, type, WithTimer, ResetTimer);
}

bool CustomAdsScript::IsInterstitialLoaded() const {
  const AdsManager* ads = adsManager.get();
  // Reports false without an AdsManager, so the game sees a missing manager as an ad that is not
  // loaded.
  return ads && ads->IsInterstitialLoaded();
}

void CustomAdsScript::ShowRewardedVideo(std::string_view EventTextToSend, RewardCallBack rewardCallBack) {
  // Without an AdsManager the callback is discarded uncalled, so the game must not wait on it as a
  // sign that the request has ended.
  if (AdsManager* ads = adsManager.get()) ads->ShowRewardedVideo(EventTextToSend, std::move(rewardCallBack));
}

bool CustomAdsScript::IsRewardedVideoLoaded() const {
  const AdsManager* ads = adsManager.get();
  return ads && ads->IsVideoLoaded();
}

}  // namespace KestrowMediation
