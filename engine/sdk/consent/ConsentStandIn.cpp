/*
 * Answers consent requests from fixed options and the key-value store. Update works out the region
 * and status on the worker, and until it has done so no form counts as available. LoadForm then
 * hands out a Form whose Show leads back to ShowForm, and every answer, automatic or pressed, ends
 * in Answer. The mutex covers the status, region and update count that both threads use.
 */
#include "engine/sdk/consent/ConsentStandIn.h"

namespace engine {

namespace {

constexpr std::string_view kGdprApplies = "IABTCF_gdprApplies";
constexpr std::string_view kPurposeConsents = "IABTCF_PurposeConsents";
constexpr std::string_view kCmpSdkIdKey = "IABTCF_CmpSdkID";

// A forced debug region beats the configured one: NotEEA gives false even when the option says
// true.
bool RegionIsEEA(const platform::ConsentDebugSettings& debug, bool configured) {
  switch (debug.debugGeography) {
    case platform::DebugGeography::EEA: return true;
    case platform::DebugGeography::NotEEA: return false;
    case platform::DebugGeography::Disabled: return configured;
  }
  return configured;
}

}  // namespace

// The form handed to the package; showing it goes back to the kit, which owns the modal.
class ConsentStandIn::Form final : public platform::ConsentForm {
 public:
  explicit Form(ConsentStandIn& kit) : kit_(kit) {}
  void Show(platform::ConsentDone dismissed) override { kit_.ShowForm(std::move(dismissed)); }

 private:
  // A plain reference, so the kit must outlive every form it has handed out.
  ConsentStandIn& kit_;
};

void ConsentStandIn::Update(const platform::ConsentRequestParameters& request, platform::ConsentDone done) {
  const bool inEEA = RegionIsEEA(request.consentDebugSettings, options_.inEEA);
  worker_.Post([this, inEEA, done = std::move(done)] {
    // The mere presence of the key marks an earlier answer; its value is not read.
    const bool answered = store_.HasKey(kCmpSdkIdKey);
    store_.SetInt(kGdprApplies, inEEA ? 1 : 0);
    {
      // The lock ends with this block, before done runs. The callback can then call
      // consentStatus(), which takes the same non-recursive mutex.
      const std::lock_guard lock(mutex_);
      ++updates_;
      inEEA_ = inEEA;
      // When no form is required, the status is NotRequired even if an answer is stored.
      if (!options_.formRequired) {
        status_ = platform::ConsentStatus::NotRequired;
      } else {
        status_ = answered ? platform::ConsentStatus::Obtained : platform::ConsentStatus::Required;
      }
    }
    done(std::nullopt);
  });
}

bool ConsentStandIn::IsConsentFormAvailable() const {
  const std::lock_guard lock(mutex_);
  return options_.formAvailable && status_ != platform::ConsentStatus::Unknown;
}

platform::ConsentStatus ConsentStandIn::consentStatus() const {
  const std::lock_guard lock(mutex_);
  return status_;
}

int ConsentStandIn::updateCount() const {
  const std::lock_guard lock(mutex_);
  return updates_;
}

void ConsentStandIn::LoadForm(FormLoaded done) {
  worker_.Post([this, done = std::move(done)] {
    // Checked when the task runs, not when LoadForm is called, so an update that finishes in
    // between counts.
    if (!IsConsentFormAvailable()) {
      done(nullptr, platform::FormError{1, "No consent form is available for this app."});
      return;
    }
    done(std::make_shared<Form>(*this), std::nullopt);
  });
}

void ConsentStandIn::ShowForm(platform::ConsentDone dismissed) {
  // Comes before the window test, so a configured answer works without an overlay layer.
  if (options_.automaticPurposes) {
    Answer(*options_.automaticPurposes, std::move(dismissed));
    return;
  }
  if (!layer_ || form_) {
    const char* why = form_ ? "The consent form is already showing." : "This build has no window to show a form in.";
    worker_.Post([dismissed = std::move(dismissed), why] { dismissed(platform::FormError{2, why}); });
    return;
  }
  form_ = std::make_unique<ConsentFormOverlay>(*layer_, options_.appName,
                                               [this, dismissed = std::move(dismissed)](const std::string& purposes) {
                                                 Answer(purposes, dismissed);
                                                 // Choose has moved this callback into a local of its
                                                 // own, so deleting the form here does not destroy
                                                 // the function that is running.
                                                 form_.reset();
                                               });
}

// Outside the EEA the TCF purposes do not apply, so no purpose string is kept.
void ConsentStandIn::Answer(const std::string& purposes, platform::ConsentDone dismissed) {
  bool inEEA = true;
  {
    const std::lock_guard lock(mutex_);
    inEEA = inEEA_;
    status_ = platform::ConsentStatus::Obtained;
  }
  store_.SetInt(kGdprApplies, inEEA ? 1 : 0);
  if (inEEA) {
    store_.SetString(kPurposeConsents, purposes);
  } else {
    store_.DeleteKey(kPurposeConsents);
  }
  store_.SetInt(kCmpSdkIdKey, kCmpSdkId);
  // Posted even for an automatic answer, so the callback runs on the worker and not inside Show.
  worker_.Post([dismissed = std::move(dismissed)] { dismissed(std::nullopt); });
}

void ConsentStandIn::Reset() {
  for (const std::string_view key : {kGdprApplies, kPurposeConsents, kCmpSdkIdKey}) store_.DeleteKey(key);
  const std::lock_guard lock(mutex_);
  // With the status back at Unknown, no form is available until the next Update. The region and
  // the update count stay as they were.
  status_ = platform::ConsentStatus::Unknown;
}

}  // namespace engine
