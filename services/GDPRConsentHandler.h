// The consent flow, once per launch: asks the consent platform for the consent information,
// shows its form when the platform says one is required, and derives from the stored IAB TCF
// purpose consents whether personalised ads are allowed; the decision is stored through the
// analytics fan-out, which pushes it to Firebase, Adjust and MAX. The platform answers on its own
// threads; every continuation runs on the main thread through the main-thread queue. Skipped
// for the launch when the device has no network. Registers itself as the package's consent side.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/object/Component.h"
#include "platform/services/ConsentKit.h"
#include "services/ConsentSide.h"

namespace KestrowMediation {

class ServicesContext;

class GDPRConsentHandler final : public platform::Component, public ConsentSide {
 public:
  static constexpr std::size_t kPurposeCount = 11;

  bool initialized = false;
  std::shared_ptr<platform::ConsentForm> _consentForm;
  std::array<char, kPurposeCount> purposeConsentsDefault{};
  char purposeOneString = '\0';
  char ispersonlizd = '\0';

  void StartGDPRConsentInitialization() override;
  bool IsInitialized() const override { return initialized; }
  void ResetConsentInformation();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  template <typename... Args, typename Continue>
  auto OnMainThread(Continue next);
  void OnConsentInfoUpdated(std::optional<platform::FormError> error);
  void OnLoadConsentForm(std::shared_ptr<platform::ConsentForm> form, std::optional<platform::FormError> error);
  void OnShowForm(std::optional<platform::FormError> error);
  void DecidePersonalizedAds();
  void LogConsentStatus() const;
  bool InTestingMode() const;

  ServicesContext* context_ = nullptr;
  platform::ConsentKit* kit_ = nullptr;
};

}  // namespace KestrowMediation
