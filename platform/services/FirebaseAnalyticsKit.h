// The Firebase Analytics client as the services package uses it: events with typed parameters,
// the data-collection switch and the consent settings. Implementations accept calls from any
// thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

struct FirebaseParameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;
};

enum class FirebaseConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
enum class FirebaseConsentStatus { Granted, Denied };

using FirebaseConsent = std::vector<std::pair<FirebaseConsentType, FirebaseConsentStatus>>;

class FirebaseAnalyticsKit {
 public:
  virtual ~FirebaseAnalyticsKit() = default;

  virtual void LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void SetConsent(const FirebaseConsent& consent) = 0;
};

}  // namespace platform
