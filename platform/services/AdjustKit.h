// The Adjust client as the services package uses it: start-up with an app token and an
// environment, events with callback parameters, ad revenue, third-party sharing, and its log
// level. Implementations accept calls from any thread.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class AdjustEnvironment { Sandbox, Production };
enum class AdjustLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

struct AdjustConfig {
  std::string appToken;
  AdjustEnvironment environment = AdjustEnvironment::Sandbox;
  AdjustLogLevel logLevel = AdjustLogLevel::Info;
};

struct AdjustEvent {
  std::string eventToken;
  std::vector<std::pair<std::string, std::string>> callbackParameters;
};

struct AdjustAdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::optional<std::string> adRevenueNetwork;
  std::optional<std::string> adRevenueUnit;
};

struct AdjustGranularOption {
  std::string partner;
  std::string key;
  std::string value;
};

struct AdjustThirdPartySharing {
  std::optional<bool> isEnabled;  // unset leaves the overall switch as it is
  std::vector<AdjustGranularOption> granularOptions;
};

inline const char* AdjustEnvironmentName(AdjustEnvironment environment) {
  return environment == AdjustEnvironment::Sandbox ? "Sandbox" : "Production";
}

class AdjustKit {
 public:
  virtual ~AdjustKit() = default;

  virtual void Start(const AdjustConfig& config) = 0;
  virtual void TrackEvent(const AdjustEvent& event) = 0;
  virtual void TrackAdRevenue(const AdjustAdRevenue& revenue) = 0;
  virtual void TrackThirdPartySharing(const AdjustThirdPartySharing& sharing) = 0;
  virtual void SetLogLevel(AdjustLogLevel level) = 0;
};

}  // namespace platform
