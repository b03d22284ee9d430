// A stand-in network's full-screen advertisement in the window: a canvas over everything with a
// made-up advertisement card (coloured-shape art, title, copy, call to action, "Ad" badge).
// Interstitials and splash interstitials get their close button after a few seconds; a rewarded
// ad counts down and is earned only when the countdown ends (closing earlier pays nothing); an
// app-open ad can be left at once. Runs on real time, on the main thread. In a headless run a
// scripted viewer closes it when the network's settings say. The canvas and its cards are a
// StandInAdLayout kept between ads; this component lives on it while its ad is up.
#pragma once

#include <functional>
#include <optional>

#include "engine/sdk/ads/AdCreative.h"
#include "platform/object/Component.h"
#include "platform/services/AdKitTypes.h"

namespace engine {

class StandInAdLayout;

class StandInAdScreen final : public platform::Component {
 public:
  enum class Kind { Interstitial, Rewarded, AppOpen };

  struct Setup {
    Kind kind = Kind::Interstitial;
    const AdCreative* creative = &CreativeAt(0);  // one of the catalogue's
    double countdownSeconds = 5;                  // rewarded
    double closeButtonSeconds = 3;                // interstitial
    std::optional<double> scriptedCloseAt;        // real seconds after opening; none: a person closes it
    std::function<void()> onRewardEarned;
    std::function<void()> onClosed;
  };

  // Opens the screen on `layout`, which must not be showing another.
  static StandInAdScreen& Open(StandInAdLayout& layout, Setup setup);

  // What a person would press.
  void PressClose();
  double elapsed() const { return elapsed_; }
  bool closeButtonShown() const;
  bool rewardEarned() const { return rewardEarned_; }
  const AdCreative& creative() const { return *setup_.creative; }

 protected:
  void Update() override;

 private:
  void Refresh();

  Setup setup_;
  double elapsed_ = 0;
  int shownState_ = -1;  // what the texts show, so they are rebuilt only when it changes
  bool rewardEarned_ = false;
  bool closed_ = false;
  platform::Ref<StandInAdLayout> layout_;
};

}  // namespace engine
