/*
 * Runs the consent flow as a chain of asynchronous steps: update the consent information, load the
 * form, show it if consent is required, then read the stored purposes and hand the decision to the
 * analytics side. The kit's answers come back through OnMainThread, so the handlers change the
 * component's fields without a lock. An error from the kit is logged and ends the chain without
 * setting initialized. Awake has to run first, since it fills the two pointers that the steps use
 * unchecked.
 */
#include "services/GDPRConsentHandler.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <stdexcept>

#include "platform/device/DeviceInfo.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"
#include "services/AnalyticsManager.h"
#include "services/ServicesContext.h"

namespace KestrowMediation {

namespace {

// The IAB TCF standard fixes these key names and the consent platform writes them, so they must
// match to the letter.
constexpr std::string_view kPurposeConsents = "IABTCF_PurposeConsents";
constexpr std::string_view kGdprApplies = "IABTCF_gdprApplies";

// Purposes 1, 2, 3, 4, 7, 9 and 10: consent to them all allows personalised ads; purposes 1, 2,
// 7, 9 and 10 alone allow only non-personalised ones.
constexpr std::initializer_list<std::size_t> kPersonalizedPositions = {0, 1, 2, 3, 6, 8, 9};
constexpr std::initializer_list<std::size_t> kNonPersonalizedPositions = {0, 1, 6, 8, 9};

// Reads the positions in order and stops at the first that is not "1"; a position beyond the
// string is a fault of the stored value.
bool AllGranted(std::string_view purposes, std::initializer_list<std::size_t> positions) {
  for (const std::size_t position : positions) {
    // Positions count from 0 and purposes from 1, so position 6 is purpose 7. For "10" the second
    // position holds '0' and the answer is false; for "11" position 2 lies past the end and the
    // call throws.
    if (position >= purposes.size()) {
      throw std::out_of_range("purpose consent string \"" + std::string(purposes) + "\" has no purpose " +
                              std::to_string(position + 1));
    }
    if (purposes[position] != '1') return false;
  }
  return true;
}

std::string Upper(std::string text) {
  // Taking each character as unsigned char keeps toupper's argument in its defined range, even for
  // bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// The zero character is logged as nothing rather than as a NUL byte.
std::string CharText(char c) { return c == '\0' ? std::string() : std::string(1, c); }

}  // namespace

void GDPRConsentHandler::Awake() {
  context_ = &world().Get<ServicesContext>();
  kit_ = &world().Get<platform::ConsentKit>();
  context_->SetConsentSide(this);
}

void GDPRConsentHandler::OnDestroy() {
  // context_ is null if Awake never ran, and another handler may have registered since; only this
  // handler's own registration is withdrawn.
  if (context_ && context_->consent() == this) context_->SetConsentSide(nullptr);
}

// Wraps a continuation so that the platform's answer, on whatever thread, runs it on the main
// thread while this component still exists.
template <typename... Args, typename Continue>
auto GDPRConsentHandler::OnMainThread(Continue next) {
  // The arguments are captured by value because the action runs after the platform's callback has
  // returned. The Ref is resolved inside the posted action, on the main thread, so a component
  // destroyed while the action waited is simply skipped.
  return
      [queue = context_->mainThreadQueueHandle(), self = platform::Ref<GDPRConsentHandler>(this), next](Args... args) {
        PostToMainThread(queue, [self, next, args...] {
          if (GDPRConsentHandler* handler = self.get()) (handler->*next)(args...);
        });
      };
}

bool GDPRConsentHandler::InTestingMode() const {
  return world().Get<platform::KeyValueStore>().GetInt("InTestingMode", 0) != 0;
}

void GDPRConsentHandler::StartGDPRConsentInitialization() {
  const platform::DeviceInfo& device = world().Get<platform::DeviceInfo>();
  // Leaves initialized false, and nothing here tries again when the network returns.
  if (device.reachability() == platform::NetworkReachability::NotReachable) return;
  const Print& print = context_->print();
  print.Message(Print::Tag::GDPRTAG, "Getting Status...");
  platform::ConsentRequestParameters request{.tagForUnderAgeOfConsent = false, .consentDebugSettings = {}};
  if (InTestingMode()) {
    const std::string id = Upper(device.deviceUniqueIdentifier());
    // Testing mode sends the EEA geography together with this device's upper-cased id; otherwise
    // the debug settings stay at their defaults.
    request.consentDebugSettings = {.debugGeography = platform::DebugGeography::EEA, .testDeviceHashedIds = {id}};
    print.Message(Print::Tag::GDPRTAG, "ID", id);
  } else {
    print.Message(Print::Tag::GDPRTAG, "Update");
  }
  kit_->Update(request, OnMainThread<std::optional<platform::FormError>>(&GDPRConsentHandler::OnConsentInfoUpdated));
}

void GDPRConsentHandler::OnConsentInfoUpdated(std::optional<platform::FormError> error) {
  const Print& print = context_->print();
  print.Message("OnConsentInfoUpdated");
  if (error) {
    print.Message(error->message);
    return;
  }
  if (!kit_->IsConsentFormAvailable()) {
    print.Message("Consent Form Is Not Available");
    // With no form to show the flow counts as finished, and the consent parameters are left as
    // they are.
    initialized = true;
    return;
  }
  print.Message("Consent Form Is Available");
  print.Message("LoadConsentForm");
  kit_->LoadForm(OnMainThread<std::shared_ptr<platform::ConsentForm>, std::optional<platform::FormError>>(
      &GDPRConsentHandler::OnLoadConsentForm));
}

void GDPRConsentHandler::OnLoadConsentForm(std::shared_ptr<platform::ConsentForm> form,
                                           std::optional<platform::FormError> error) {
  const Print& print = context_->print();
  print.Message("OnLoadConsentForm");
  if (error) {
    print.Message(error->message);
    return;
  }
  // Held in a field so that the form outlives this call, because the answer to Show comes later.
  _consentForm = std::move(form);
  // When consent is required the flow ends in OnShowForm, which sets initialized, so this branch
  // must not set it.
  if (kit_->consentStatus() == platform::ConsentStatus::Required) {
    print.Message("Show");
    _consentForm->Show(OnMainThread<std::optional<platform::FormError>>(&GDPRConsentHandler::OnShowForm));
    return;
  }
  LogConsentStatus();
  if (context_->flags().AllSDKInitialized) context_->analytics().ConsentCallBack();
  initialized = true;
}

void GDPRConsentHandler::OnShowForm(std::optional<platform::FormError> error) {
  if (error) {
    context_->print().Message(error->message);
    return;
  }
  // Set before the decision is derived: a malformed purpose string makes DecidePersonalizedAds
  // throw, which is reported as an error event but still leaves the flow finished.
  initialized = true;
  LogConsentStatus();
  try {
    DecidePersonalizedAds();
  } catch (const std::exception& failure) {
    context_->analytics().SendErrorsEvent(std::string("On OnShowForm : ") + failure.what());
  }
}

void GDPRConsentHandler::DecidePersonalizedAds() {
  const platform::KeyValueStore& store = world().Get<platform::KeyValueStore>();
  const Print& print = context_->print();
  const std::string purposes = store.GetString(kPurposeConsents, "");
  const int gdprApplies = store.GetInt(kGdprApplies, 0);
  // Clears what an earlier decision left, and gives a shorter string '0' in the slots it does not
  // reach: ten characters fill slots 0 to 9 and slot 10 stays '0'.
  purposeConsentsDefault.fill('0');
  if (purposes.empty()) {
    // No stored purposes counts as personalised ads allowed; purposeOneString is not touched on
    // this path.
    ispersonlizd = '1';
  } else {
    for (std::size_t i = 0; i < purposes.size(); ++i) {
      // Guards the fixed array: a twelfth character, at index 11, throws. The throw leaves the
      // method before SetConsentParameters, so no new decision is stored.
      if (i >= purposeConsentsDefault.size()) {
        throw std::out_of_range("purpose consent string \"" + purposes + "\" is longer than " +
                                std::to_string(kPurposeCount) + " purposes");
      }
      purposeConsentsDefault[i] = purposes[i];
      print.Message(Print::Tag::GDPRTAG, "purposeConsents values", i, CharText(purposes[i]));
    }
    // "11110010110" has '1' at all seven personalised positions and gives '1'. "11000010110" fails
    // at position 2 but passes the shorter list, which gives '0'. If both lists fail, ispersonlizd
    // keeps its former value.
    if (AllGranted(purposes, kPersonalizedPositions)) {
      ispersonlizd = '1';
    } else if (AllGranted(purposes, kNonPersonalizedPositions)) {
      ispersonlizd = '0';
    }
    purposeOneString = purposeConsentsDefault[0];
  }
  // Only '1' counts as personalised, so '0' and the initial zero character both pass false. The
  // parameters go in before the callback below, which is made at once only if every SDK has
  // started.
  context_->analytics().SetConsentParameters(gdprApplies == 1, ispersonlizd == '1');
  if (context_->flags().AllSDKInitialized) context_->analytics().ConsentCallBack();
  print.Message(Print::Tag::GDPRTAG, "GdprApplies", gdprApplies, "purposeConsents", purposes, "ispersonalized ads",
                CharText(ispersonlizd));
}

void GDPRConsentHandler::LogConsentStatus() const {
  context_->print().Message("Consent Status", platform::NameOf(kit_->consentStatus()));
}

void GDPRConsentHandler::ResetConsentInformation() { kit_->Reset(); }

}  // namespace KestrowMediation
