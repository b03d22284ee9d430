// The desktop consent platform. The player's region, whether the publisher has a form and
// whether it must be shown are settings; debug geography from the request overrides the region.
// Like the vendor's kit it answers updates and form loads on its own thread and keeps the
// player's choice in the app's key-value store under the IAB TCF v2 names: "IABTCF_gdprApplies"
// (written at every update), "IABTCF_PurposeConsents" (in the EEA only) and "IABTCF_CmpSdkID"
// (the mark that the player has answered). The form is an in-window modal; a headless run
// answers it at once with the configured purposes instead of waiting for a player.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/sdk/SdkWorker.h"
#include "engine/sdk/consent/ConsentFormOverlay.h"
#include "engine/sdk/overlay/OverlayLayer.h"
#include "platform/services/ConsentKit.h"
#include "platform/store/KeyValueStore.h"

namespace engine {

struct ConsentStandInOptions {
  bool inEEA = true;
  bool formAvailable = true;
  bool formRequired = true;
  // Set: the form answers itself with this purpose-consent string; unset: a player answers.
  std::optional<std::string> automaticPurposes;
  std::string appName = "Archery";
};

class ConsentStandIn final : public platform::ConsentKit {
 public:
  static constexpr int kCmpSdkId = 1;  // the stand-in's own mark; no registered platform's

  ConsentStandIn(ConsentStandInOptions options, platform::KeyValueStore& store, OverlayLayer* layer)
      : options_(std::move(options)), store_(store), layer_(layer) {}

  void Update(const platform::ConsentRequestParameters& request, platform::ConsentDone done) override;
  bool IsConsentFormAvailable() const override;
  platform::ConsentStatus consentStatus() const override;
  void LoadForm(FormLoaded done) override;
  void Reset() override;

  // The open form, while a player is asked.
  const ConsentFormOverlay* openForm() const { return form_.get(); }
  int updateCount() const;
  // Blocks until every answer asked for so far has been given.
  void WaitUntilIdle() { worker_.WaitUntilIdle(); }

 private:
  class Form;
  void ShowForm(platform::ConsentDone dismissed);
  void Answer(const std::string& purposes, platform::ConsentDone dismissed);

  const ConsentStandInOptions options_;
  platform::KeyValueStore& store_;
  OverlayLayer* layer_;
  mutable std::mutex mutex_;
  platform::ConsentStatus status_ = platform::ConsentStatus::Unknown;
  bool inEEA_ = true;
  int updates_ = 0;
  std::unique_ptr<ConsentFormOverlay> form_;  // main thread only
  SdkWorker worker_;                          // last: joined before the state it touches goes away
};

}  // namespace engine
