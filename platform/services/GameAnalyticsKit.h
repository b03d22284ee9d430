// The GameAnalytics client as the services package uses it: start-up, impression-level revenue
// collection for MAX, design, progression, error and ad events, and its log switches.
// Implementations accept calls from any thread.
#pragma once

#include <string_view>

namespace platform {

enum class GAProgressionStatus { Undefined, Start, Complete, Fail };
enum class GAErrorSeverity { Undefined, Debug, Info, Warning, Error, Critical };
enum class GAAdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class GAAdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner, AppOpen };

struct GALogSettings {
  bool infoLogBuild = false;
  bool infoLogEditor = false;
  bool verboseLogBuild = false;
};

class GameAnalyticsKit {
 public:
  virtual ~GameAnalyticsKit() = default;

  virtual void Initialize() = 0;
  virtual void SubscribeMaxImpressions() = 0;
  virtual void NewDesignEvent(std::string_view eventName) = 0;
  virtual void NewProgressionEvent(GAProgressionStatus status, std::string_view progression) = 0;
  virtual void NewErrorEvent(GAErrorSeverity severity, std::string_view message) = 0;
  virtual void NewAdEvent(GAAdAction action, GAAdType type, std::string_view sdkName, std::string_view placement) = 0;
  virtual void SetLogSettings(const GALogSettings& settings) = 0;
};

}  // namespace platform
