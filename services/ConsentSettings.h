// The services file's "consent" and "connectivity" sections: how the desktop consent platform
// behaves (the player's region, whether a form exists and is required, and the answer a
// headless run gives in place of a player), and the connectivity checks' address, probe port
// and alert interval.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace KestrowMediation {

struct ConsentStandInSettings {
  bool inEEA = true;          // "region": "EEA" or "Other"
  bool formAvailable = true;  // the publisher has a consent form for this app
  bool formRequired = true;   // the form must be shown until the player has answered
  // "headlessAnswer": "acceptAll", "rejectAll" or the purposes themselves ("1100001011"), kept
  // as the purpose-consent string it writes.
  std::string headlessPurposes = "11111111111";
};

struct ConnectivitySettings {
  std::string pingAddress = "8.8.8.8";  // numeric; a well-known public DNS resolver
  int pingPort = 53;                    // the probe is a TCP connect to this port
  float alertIntervalSeconds = 10;      // InternetChecker.TimeCheckAterTime
};

struct ConsentSettings {
  ConsentStandInSettings standIn;
  ConnectivitySettings connectivity;
};

// Reads both sections of a services document; throws std::runtime_error naming `source`, the
// field and what was expected.
ConsentSettings ParseConsentSettings(const nlohmann::json& document, std::string_view source);

// The purpose-consent string of a headless answer, or empty when `answer` is none of the forms.
std::string PurposesOfAnswer(std::string_view answer);

}  // namespace KestrowMediation
