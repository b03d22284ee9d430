/*
 * Builds the ads part of the services on the persistent object and wires it from the settings.
 * AddAdsComponents creates the notice panels first, then the manager, the facade and the helpers
 * that refer to them, and last one child object per ad network with its adapters. The components
 * find each other through the fields set here, so a new one has to be both added and assigned. The
 * code runs no ads itself; it only creates, configures and connects.
 */
#include "services/MediationAds.h"

#include <string>

#include "platform/runtime/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/ApplicationPauseADScript.h"
#include "services/CustomAdsScript.h"
#include "services/RandomAdsScript.h"
#include "services/RemoteValuesScript.h"
#include "services/SDKManager.h"
#include "services/ServicesContext.h"
#include "services/admob/AdMobManager.h"
#include "services/admob/AdmobAppOpenScript.h"
#include "services/admob/AdmobBannerScript.h"
#include "services/admob/AdmobIntersititialScript.h"
#include "services/admob/AdmobRewardedInterstitialScript.h"
#include "services/admob/AdmobRewardedVideoScript.h"
#include "services/admob/AdmobSqaureBannerScript.h"
#include "services/max/MaxBannerScript.h"
#include "services/max/MaxIntersititialScript.h"
#include "services/max/MaxManager.h"
#include "services/max/MaxRewardedVideoScript.h"
#include "services/max/MaxSqaureBannerScript.h"

namespace KestrowMediation {

namespace {

constexpr int kNoticeSortingOrder = 900;

template <typename T>
T& Adapter(platform::GameObject& object, const AdUnitSettings& unit) {
  // The adapter gets its ad unit before the reference leaves this function, so the network
  // managers are only given configured adapters.
  T& adapter = object.AddComponent<T>();
  adapter.Configure(unit);
  return adapter;
}

// A network's manager on its own child of the persistent object, where its adapters go too.
template <typename Manager>
Manager& AddNetwork(platform::GameObject& persistent, std::string name, SDKManager* sdk) {
  // Being a child of the persistent object, the network's object stays with it across scene
  // changes, and its adapters stay too.
  platform::GameObject& object = persistent.world().CreateGameObject(std::move(name), &persistent.transform());
  Manager& manager = object.AddComponent<Manager>();
  manager.sDKManager = sdk;
  return manager;
}

// Builds the AdMob branch: the manager comes first because its game object is where the adapters
// are added. A new ad format needs its own settings entry and a field on the manager, as an
// adapter that is not assigned here is unknown to the manager.
AdMobManager& AddAdMob(platform::GameObject& persistent, SDKManager* sdk, const AdMobSettings& settings) {
  AdMobManager& admob = AddNetwork<AdMobManager>(persistent, "AdMob", sdk);
  platform::GameObject& object = admob.gameObject();
  admob.AdmobAppId = settings.appId;
  admob.appOpenScript = Adapter<AdmobAppOpenScript>(object, settings.appOpen);
  admob.bannerScript = Adapter<AdmobBannerScript>(object, settings.banner);
  admob.sqaureBannerScript = Adapter<AdmobSqaureBannerScript>(object, settings.sqaureBanner);
  admob.intersititialScript = Adapter<AdmobIntersititialScript>(object, settings.interstitial);
  // The same adapter type is added a second time with another ad unit, so the object carries two
  // AdmobIntersititialScript components. Looking one up by type would not tell them apart; use the
  // manager's fields.
  admob.splashInterstitialScript = Adapter<AdmobIntersititialScript>(object, settings.splashInterstitial);
  admob.rewardedVideoScript = Adapter<AdmobRewardedVideoScript>(object, settings.rewarded);
  admob.rewardedInterstitialScript = Adapter<AdmobRewardedInterstitialScript>(object, settings.rewardedInterstitial);
  return admob;
}

// Follows the same pattern as AddAdMob with the MAX key and four adapters; there is no app-open,
// splash or rewarded interstitial unit on this side.
MaxManager& AddMax(platform::GameObject& persistent, SDKManager* sdk, const MaxSettings& settings) {
  MaxManager& max = AddNetwork<MaxManager>(persistent, "Max", sdk);
  platform::GameObject& object = max.gameObject();
  max.MaxSdkKey = settings.sdkKey;
  max.ShowMaxDebugger = settings.showMaxDebugger;
  max.maxBannerScript = Adapter<MaxBannerScript>(object, settings.banner);
  max.maxSqaureBannerScript = Adapter<MaxSqaureBannerScript>(object, settings.sqaureBanner);
  max.maxIntersititialScript = Adapter<MaxIntersititialScript>(object, settings.interstitial);
  max.maxRewardedVideoScript = Adapter<MaxRewardedVideoScript>(object, settings.rewarded);
  return max;
}

// A hidden notice: a dark rounded card across the middle of the screen with one line of text.
platform::GameObject& Notice(platform::World& world, platform::RectTransform& canvas, std::string name,
                             std::string text) {
  platform::RectTransform& card = platform::CreateUiObject(world, std::move(name), &canvas);
  // The anchors are fractions of the canvas: from 0.1 to 0.9 is 80% of its width, and from 0.45 to
  // 0.55 is 10% of its height.
  card.SetAnchors({0.1f, 0.45f}, {0.9f, 0.55f});
  // A zero delta adds nothing to the anchored area, so the card scales with the canvas.
  card.SetSizeDelta({0, 0});
  platform::Image& background = card.gameObject().AddComponent<platform::Image>();
  background.SetColor(platform::Color::Hex(0x1d2433, 0.92f));
  background.cornerRadius = 24;
  platform::RectTransform& label = platform::CreateUiObject(world, "Text", &card);
  // Insets the text by 24 units at the sides and 12 above and below, which keeps it off the
  // rounded corners.
  label.Stretch({24, 12}, {-24, -12});
  platform::Text& line = label.gameObject().AddComponent<platform::Text>();
  line.SetText(std::move(text));
  line.fontSize = 44;
  line.bestFit = true;
  // Keeps the label out of touch handling; the card's own image is left at its default.
  line.SetRaycastTarget(false);
  // Hidden last, once the card is complete; whoever holds the returned object has to activate it
  // to show the notice.
  card.gameObject().SetActive(false);
  return card.gameObject();
}

// Holds plain references, which stay valid because the panels sit under a root that is kept across
// scene loads.
struct Notices {
  platform::GameObject& loading;
  platform::GameObject& beforeReward;
  platform::GameObject& afterReward;
};

Notices AddNotices(platform::World& world) {
  platform::GameObject& root = world.CreateGameObject("Kestrow Notices");
  world.DontDestroyOnLoad(root);
  root.AddComponent<platform::CanvasScaler>();
  root.AddComponent<platform::Canvas>().SetSortingOrder(kNoticeSortingOrder);
  // Dereferenced without a check, so the root must have its RectTransform by now. Nothing here
  // adds one by name, so keep this after the two components above.
  platform::RectTransform& canvas = *root.GetComponent<platform::RectTransform>();
  return {Notice(world, canvas, "LoadingImage", "Loading ad..."),
          Notice(world, canvas, "BeforeRIPanel", "A short ad is coming up - thanks for playing!"),
          Notice(world, canvas, "AfterRIPanel", "Thanks for watching!")};
}

}  // namespace

// Call this once, after ServicesContext is registered and its settings are filled in. A second
// call would add every component and the notice canvas again.
void AddAdsComponents(platform::GameObject& persistent) {
  platform::World& world = persistent.world();
  const AdsSettings& settings = world.Get<ServicesContext>().settings().ads;
  // Both are looked up once, so SDKManager and RemoteValuesScript have to be on the persistent
  // object already; one added later would not reach the fields below.
  SDKManager* sdk = persistent.GetComponent<SDKManager>();
  RemoteValuesScript* remote = persistent.GetComponent<RemoteValuesScript>();
  const Notices notices = AddNotices(world);

  // Created before the facade and the resume script because both take a reference to it; its own
  // links to the random ads and the two networks are filled in further down.
  AdsManager& ads = persistent.AddComponent<AdsManager>();
  ads.sDKManager = sdk;
  ads.DeviceAbove2GB = settings.deviceAbove2GB;
  ads.AdsLoadingOrder = settings.loadingOrder;
  ads.AdRequestTimeOutValue = settings.requestTimeOutSeconds;
  ads.SimpleBannerSize = settings.simpleBannerSize;
  // Each banner's fixed point is copied along with its switch, whether or not the switch is on.
  ads.UseSimpleBannerFixedPosition = settings.simpleBannerFixed.use;
  ads.SimpleBannerPosition = settings.simpleBannerFixed.point;
  ads.UseSqaureBannerFixPosition = settings.sqaureBannerFixed.use;
  ads.SqaureBannerPosition = settings.sqaureBannerFixed.point;

  CustomAdsScript& facade = persistent.AddComponent<CustomAdsScript>();
  facade.sDKManager = sdk;
  facade.adsManager = ads;
  facade.remotevaluesManager = remote;

  RandomAdsScript& random = persistent.AddComponent<RandomAdsScript>();
  random.sDKManager = sdk;
  // The loading panel goes to the random ads, while the two reward panels go to the resume script
  // below.
  random.LoadingImage = notices.loading;
  ads.randomAds = random;

  ApplicationPauseADScript& resume = persistent.AddComponent<ApplicationPauseADScript>();
  resume.sDKManager = sdk;
  resume.adsManager = ads;
  resume.BeforeRIPanel = notices.beforeReward;
  resume.AfterRIPanel = notices.afterReward;

  // The networks come last, so ads has its sizes, positions and time-out before either manager is
  // attached to it.
  ads.AdmobManager = AddAdMob(persistent, sdk, settings.admob);
  ads.maxAds = AddMax(persistent, sdk, settings.max);
}

}  // namespace KestrowMediation
