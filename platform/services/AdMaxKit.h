// The MAX-like mediation kit: a key, an initialised event, and ad units addressed by their
// identifiers: interstitial and rewarded units loaded and shown by identifier, banners and MRECs
// created at a position and toggled. Events are set once per format and arrive on the kit's own
// threads.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/AdKitTypes.h"
#include "platform/services/AdRevenueInfo.h"

namespace platform {

// The values are explicit and run from 0 to 8 without a gap because NameOf uses them as array
// indexes. A new position needs the next number and a name in the matching slot.
enum class MaxBannerPosition {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  Centered = 3,
  CenterLeft = 4,
  CenterRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

// Looks the name up by numeric value, so the array order must follow the enum: BottomCenter is 7
// and reads names[7]. The position must be one of the declared enumerators. The result points to a
// string literal and stays valid for the whole run.
inline const char* NameOf(MaxBannerPosition position) {
  constexpr const char* names[] = {"TopLeft",     "TopCenter",  "TopRight",     "Centered",   "CenterLeft",
                                   "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};
  return names[static_cast<int>(position)];
}

// The codes are sparse and mostly negative, so their names come from a switch and not from an
// indexed array.
enum class MaxErrorCode {
  Unspecified = -1,
  NoFill = 204,
  AdLoadFailed = -5001,
  NetworkError = -1000,
  NetworkTimeout = -1001,
  NoNetwork = -1009,
  FullscreenAdAlreadyShowing = -23,
  FullscreenAdNotReady = -24,
};

// A number cast to the enum that matches no case, such as 500, leaves the switch and is named
// "Unspecified". With no default label, compilers can warn when a new enumerator is not handled
// here.
inline std::string_view NameOf(MaxErrorCode code) {
  switch (code) {
    case MaxErrorCode::NoFill: return "NoFill";
    case MaxErrorCode::AdLoadFailed: return "AdLoadFailed";
    case MaxErrorCode::NetworkError: return "NetworkError";
    case MaxErrorCode::NetworkTimeout: return "NetworkTimeout";
    case MaxErrorCode::NoNetwork: return "NoNetwork";
    case MaxErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
    case MaxErrorCode::FullscreenAdNotReady: return "FullscreenAdNotReady";
    case MaxErrorCode::Unspecified: break;
  }
  return "Unspecified";
}

struct MaxErrorInfo {
  MaxErrorCode code = MaxErrorCode::Unspecified;
  std::string message;
};

// One set serves every unit of its format, which is why each handler is given the adUnitId. A
// handler left unset is an empty std::function, and calling one throws std::bad_function_call, so
// test it before the call.
struct MaxFullScreenEvents {
  std::function<void(const std::string& adUnitId, const MaxAdInfo&)> OnAdLoadedEvent;
  std::function<void(const std::string& adUnitId, const MaxErrorInfo&)> OnAdLoadFailedEvent;
  std::function<void(const std::string& adUnitId, const MaxAdInfo&)> OnAdDisplayedEvent;
  // Carries the ad's info beside the error because an ad was already loaded, while a failed load
  // has only the error.
  std::function<void(const std::string& adUnitId, const MaxErrorInfo&, const MaxAdInfo&)> OnAdDisplayFailedEvent;
  std::function<void(const std::string& adUnitId, const MaxAdInfo&)> OnAdHiddenEvent;
  std::function<void(const std::string& adUnitId, const MaxAdInfo&)> OnAdRevenuePaidEvent;
  // Do not take this as the ad closing, or as one call per show: AdStandInBehaviour can keep the
  // viewer on the ad after it paid and can report the reward twice.
  std::function<void(const std::string& adUnitId, const AdReward&, const MaxAdInfo&)> OnAdReceivedRewardEvent;
};

struct MaxBannerEvents {
  std::function<void(const std::string& adUnitId, const MaxAdInfo&)> OnAdLoadedEvent;
  std::function<void(const std::string& adUnitId, const MaxErrorInfo&)> OnAdLoadFailedEvent;
  std::function<void(const std::string& adUnitId, const MaxAdInfo&)> OnAdRevenuePaidEvent;
};

// Loads and shows return nothing, so their outcome is known only through the events. Set the
// handlers and the key before InitializeSdk, and start loading units once the initialised event
// has arrived.
class AdMaxKit {
 public:
  virtual ~AdMaxKit() = default;

  // --- set-up --------------------------------------------------------------------------
  virtual void SetOnSdkInitializedEvent(std::function<void()> onInitialized) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetInvokeEventsOnMainThread(bool onMainThread) = 0;
  virtual void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) = 0;
  virtual void SetVerboseLogging(bool verbose) = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  // Opposite in sense to SetHasUserConsent: true here restricts the use of the player's data,
  // while true there permits it.
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void InitializeSdk() = 0;
  virtual void ShowMediationDebugger() = 0;
  // The device's advertising identifier; throws std::runtime_error when it cannot be read.
  virtual std::string GetAdvertisingIdentifier() = 0;

  // --- events (once per format) --------------------------------------------------------
  virtual void SetInterstitialEvents(MaxFullScreenEvents events) = 0;
  virtual void SetRewardedEvents(MaxFullScreenEvents events) = 0;
  virtual void SetBannerEvents(MaxBannerEvents events) = 0;
  virtual void SetMRecEvents(MaxBannerEvents events) = 0;

  // --- full-screen units ---------------------------------------------------------------
  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  // A show that cannot open is reported through OnAdDisplayFailedEvent, with a code such as
  // FullscreenAdNotReady, so check IsInterstitialReady first.
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;
  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

  // --- banners and MRECs ---------------------------------------------------------------
  virtual void CreateBanner(const std::string& adUnitId, MaxBannerPosition position) = 0;
  virtual void SetBannerWidth(const std::string& adUnitId, float width) = 0;
  // The value is text whatever it means, so numbers and flags must be written out as strings.
  virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  virtual void UpdateBannerPosition(const std::string& adUnitId, MaxBannerPosition position) = 0;
  virtual void UpdateBannerPosition(const std::string& adUnitId, float x, float y) = 0;
  // MRECs share the position and event types with banners but have their own calls and their own
  // event set.
  virtual void CreateMRec(const std::string& adUnitId, MaxBannerPosition position) = 0;
  virtual void ShowMRec(const std::string& adUnitId) = 0;
  virtual void HideMRec(const std::string& adUnitId) = 0;
  virtual void UpdateMRecPosition(const std::string& adUnitId, MaxBannerPosition position) = 0;
  virtual void UpdateMRecPosition(const std::string& adUnitId, float x, float y) = 0;
};

}  // namespace platform
