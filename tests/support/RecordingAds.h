// The package's ads side played by a recorder: it notes, with the game time, each call start-up
// and consent make of it, for suites whose real ad networks are not in the world.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/time/Time.h"
#include "services/AdsSide.h"

namespace testsupport {

struct Call {
  std::string what;
  double time;
};

class RecordingAds final : public KestrowMediation::AdsSide {
 public:
  explicit RecordingAds(const platform::Time& time) : time_(time) {}
  void StartLoadingAds() override { Note("StartLoadingAds"); }
  void InitializeAdmob() override { Note("InitializeAdmob"); }
  bool IsDeviceAbove2GB() const override { return true; }
  void InitializeMaxMediation() override { Note("InitializeMaxMediation"); }
  void ResetTimerOnStartAdTime() override { Note("ResetTimerOnStartAdTime"); }
  void ShowSplashAd(int sessionNumber, bool serverValue) override {
    Note("ShowSplashAd " + std::to_string(sessionNumber) + (serverValue ? " true" : " false"));
  }
  void ArmRandomAds(double period) override { Note("ArmRandomAds " + std::to_string(static_cast<int>(period))); }
  void SetMaxVerbose(bool verbose) override { Note(verbose ? "SetMaxVerbose true" : "SetMaxVerbose false"); }
  void SetMaxConsent(bool hasUserConsent, bool doNotSell) override {
    Note(std::string("SetMaxConsent ") + (hasUserConsent ? "1" : "0") + (doNotSell ? "1" : "0"));
  }

  std::optional<double> TimeOf(std::string_view what) const {
    for (const Call& call : calls) {
      if (call.what == what) return call.time;
    }
    return std::nullopt;
  }
  std::vector<Call> calls;

 private:
  void Note(std::string what) { calls.push_back({std::move(what), time_.time}); }
  const platform::Time& time_;
};

}  // namespace testsupport
