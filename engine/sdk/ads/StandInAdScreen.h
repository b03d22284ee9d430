// A stand-in network's full-screen advertisement in the window: a canvas over everything with a
// made-up advertisement card (coloured-shape art, title, copy, call to action, "Ad" badge).
// Interstitials and splash interstitials get their close button after a few seconds; a rewarded
// ad counts down and is earned only when the countdown ends (closing earlier pays nothing); an
// app-open ad can be left at once. Runs on real time, on the main thread. In a headless run a
// scripted viewer closes it when the network's settings say.
#pragma once

#include <functional>
#include <optional>

#include "engine/sdk/ads/AdCreative.h"
#include "platform/object/Component.h"
#include "platform/services/AdKitTypes.h"

namespace platform {
class Button;
class Text;
class World;
}  // namespace platform

namespace engine {

class StandInAdScreen final : public platform::Component {
 public:
  enum class Kind { Interstitial, Rewarded, AppOpen };

  struct Setup {
    Kind kind = Kind::Interstitial;
    AdCreative creative;
    double countdownSeconds = 5;            // rewarded
    double closeButtonSeconds = 3;          // interstitial
    std::optional<double> scriptedCloseAt;  // real seconds after opening; none: a person closes it
    std::function<void()> onRewardEarned;
    std::function<void()> onClosed;
  };

  // Opens the screen on a canvas of its own.
  static StandInAdScreen& Open(platform::World& world, Setup setup);
  static constexpr int kSortingOrder = 1000;

  // What a person would press.
  void PressClose();
  double elapsed() const { return elapsed_; }
  bool closeButtonShown() const;
  bool rewardEarned() const { return rewardEarned_; }

 protected:
  void Update() override;

 private:
  void Build();
  void Refresh();

  Setup setup_;
  double elapsed_ = 0;
  int shownState_ = -1;  // what the texts show, so they are rebuilt only when it changes
  bool rewardEarned_ = false;
  bool closed_ = false;
  platform::Ref<platform::Button> close_;
  platform::Ref<platform::Text> closeLabel_;
  platform::Ref<platform::Text> status_;
};

}  // namespace engine
