// The consent platform (a TCF v2 consent-management kit) as the services package uses it: update
// the consent information, load and show the consent form, reset. The platform writes the
// player's choices into the key-value store under the IAB TCF v2 names ("IABTCF_gdprApplies",
// "IABTCF_PurposeConsents"). Every answer may arrive on any thread (the caller carries it to the
// main thread); a form is shown from the main thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

constexpr std::string_view NameOf(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown: return "Unknown";
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
  }
  return "Unknown";
}

enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  ConsentDebugSettings consentDebugSettings;
};

struct FormError {
  int errorCode = 0;
  std::string message;
};

// Called once with no error on success.
using ConsentDone = std::function<void(std::optional<FormError>)>;

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  // Shows the form; `dismissed` runs once the player has made a choice (or the form failed).
  virtual void Show(ConsentDone dismissed) = 0;
};

class ConsentKit {
 public:
  using FormLoaded = std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;

  virtual ~ConsentKit() = default;

  virtual void Update(const ConsentRequestParameters& request, ConsentDone done) = 0;
  // Known after an update.
  virtual bool IsConsentFormAvailable() const = 0;
  virtual ConsentStatus consentStatus() const = 0;
  virtual void LoadForm(FormLoaded done) = 0;
  // Forgets the stored consent information, as after a fresh install.
  virtual void Reset() = 0;
};

}  // namespace platform
