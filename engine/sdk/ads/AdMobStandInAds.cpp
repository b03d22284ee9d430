/*
 * Implements the full-screen ad and the banner view on top of the kit's delivery queue, screens
 * and banners. Methods change the window and draw values on the main thread, then schedule jobs
 * that raise events on the kit's thread. Both sides meet in a State held by shared_ptr and guarded
 * by its mutex; jobs keep it alive after the ad object is gone. Destroy sets a flag there, and
 * jobs that run later see it and raise nothing.
 */
#include "engine/sdk/ads/AdMobStandInAds.h"

namespace engine {

namespace {

platform::AdValue Paid(std::int64_t micros) { return {micros, "USD", 1}; }

// x runs from 0 at the left to 1 at the right and y from 0 at the bottom to 1 at the top, so
// TopRight is {1, 1}.
platform::Vec2 AnchorOf(platform::AdMobAdPosition position) {
  switch (position) {
    case platform::AdMobAdPosition::Top: return {0.5f, 1};
    case platform::AdMobAdPosition::Bottom: return {0.5f, 0};
    case platform::AdMobAdPosition::TopLeft: return {0, 1};
    case platform::AdMobAdPosition::TopRight: return {1, 1};
    case platform::AdMobAdPosition::BottomLeft: return {0, 0};
    case platform::AdMobAdPosition::BottomRight: return {1, 0};
    case platform::AdMobAdPosition::Center: return {0.5f, 0.5f};
  }
  return {0.5f, 0};
}

platform::Vec2 SizeDp(platform::AdMobAdSize size) {
  if (size.adaptive) return {-1, 60};
  return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

}  // namespace

// --- full-screen ad ------------------------------------------------------------------------

namespace {

// Raises an event of the ad on the kit's thread, unless the ad was destroyed by then.
template <typename State, typename Raise>
void RaiseLater(AdMobStandIn& kit, const std::shared_ptr<State>& state, Raise raise) {
  kit.delivery().After(0, [state, raise = std::move(raise)] {
    // The lock is held through the event, which is how Destroy waits for one in progress. An event
    // handler must therefore not call SetEvents, CanShowAd, Show or Destroy on the same ad from
    // this thread: the mutex is not recursive.
    const std::lock_guard lock(state->mutex);
    if (!state->destroyed) raise(*state);
  });
}

}  // namespace

void StandInFullScreenAd::SetEvents(Events events) {
  const std::lock_guard lock(state_->mutex);
  state_->events = std::move(events);
}

bool StandInFullScreenAd::CanShowAd() const {
  const std::lock_guard lock(state_->mutex);
  return !shown_ && !state_->destroyed;
}

void StandInFullScreenAd::Show(std::function<void(const platform::AdReward&)> onReward) {
  if (!CanShowAd() || kit_.behaviour().failToShow) {
    // A refused show uses the ad up as well, so CanShowAd stays false and a new load is needed. On
    // a destroyed ad the failure event is dropped too.
    shown_ = true;
    RaiseLater(kit_, state_, [](State& s) {
      if (s.events.OnAdFullScreenContentFailed)
        s.events.OnAdFullScreenContentFailed({0, "The ad could not be shown.", ""});
    });
    return;
  }
  shown_ = true;
  {
    const std::lock_guard lock(state_->mutex);
    state_->onReward = std::move(onReward);
  }
  // Drawn here and not in the job, because the kit's random source has no lock of its own.
  const platform::AdValue value = Paid(kit_.RevenueMicros(format_));
  RaiseLater(kit_, state_, [value](State& s) {
    if (s.events.OnAdFullScreenContentOpened) s.events.OnAdFullScreenContentOpened();
    if (s.events.OnAdPaid) s.events.OnAdPaid(value);
  });
  const int reports = kit_.behaviour().rewardReportedTwice ? 2 : 1;
  // The screen may outlive this object (an adapter destroys its ad when it reloads), so its
  // callbacks hold the kit and the state, not the ad.
  AdMobStandIn& kit = kit_;
  kit_.OpenScreen(format_, {.onRewardEarned =
                                [&kit, state = state_, reports] {
                                  for (int i = 0; i < reports; ++i) {
                                    // Each report is a job of its own and onReward is kept after
                                    // the first, so rewardReportedTwice calls it twice.
                                    RaiseLater(kit, state, [](State& s) {
                                      if (s.onReward) s.onReward({1, "Reward"});
                                    });
                                  }
                                },
                            .onClosed =
                                [&kit, state = state_] {
                                  RaiseLater(kit, state, [](State& s) {
                                    if (s.events.OnAdFullScreenContentClosed) s.events.OnAdFullScreenContentClosed();
                                  });
                                }});
}

void StandInFullScreenAd::Destroy() {
  const std::lock_guard lock(state_->mutex);
  // A screen already open stays up; its later reward and close callbacks find this flag and raise
  // nothing.
  state_->destroyed = true;
  state_->events = {};
  state_->onReward = {};
}

// --- banner view ---------------------------------------------------------------------------

StandInBannerView::StandInBannerView(AdMobStandIn& kit, std::string adUnitId, platform::AdMobAdSize size,
                                     platform::AdMobAdPosition position)
    : kit_(kit),
      adUnitId_(std::move(adUnitId)),
      format_(size.height >= 250 ? platform::AdKitFormat::Mrec : platform::AdKitFormat::Banner),
      banner_(kit.CreateBanner(SizeDp(size))) {
  SetPosition(position);
}

StandInBannerView::~StandInBannerView() { Destroy(); }

void StandInBannerView::SetEvents(Events events) {
  const std::lock_guard lock(state_->mutex);
  state_->events = std::move(events);
}

void StandInBannerView::LoadAd() {
  // The constructor fixed format_ by height: 250 or more asks as Mrec, less as Banner.
  const AdNetworkStandIn::LoadOutcome outcome = kit_.RequestLoad(format_, adUnitId_);
  kit_.delivery().After(kit_.behaviour().latencySeconds, [state = state_, outcome] {
    const std::lock_guard lock(state->mutex);
    if (state->destroyed) return;
    // Kept for Show's job, which pays only while the latest answered load was filled.
    state->filled = outcome.filled;
    if (outcome.filled && state->events.OnBannerAdLoaded) state->events.OnBannerAdLoaded();
    if (!outcome.filled && state->events.OnBannerAdLoadFailed) {
      state->events.OnBannerAdLoadFailed({outcome.errorCode, "No fill.", "{ \"ResponseId\": \"stand-in-banner\" }"});
    }
  });
}

void StandInBannerView::Show() {
  StandInBanner* banner = banner_.get();
  if (!banner) return;
  banner->SetVisible(true);
  // One paid event is scheduled per view: hiding and showing again, or loading again, does not
  // schedule another.
  if (paidForShow_) return;
  paidForShow_ = true;
  const platform::AdValue value = Paid(kit_.RevenueMicros(format_));
  kit_.delivery().After(0, [state = state_, value] {
    const std::lock_guard lock(state->mutex);
    if (!state->destroyed && state->filled && state->events.OnAdPaid) state->events.OnAdPaid(value);
  });
}

void StandInBannerView::Hide() {
  if (StandInBanner* banner = banner_.get()) banner->SetVisible(false);
}

void StandInBannerView::SetPosition(platform::AdMobAdPosition position) {
  if (StandInBanner* banner = banner_.get()) banner->PlaceAt(AnchorOf(position));
}

void StandInBannerView::SetPosition(int x, int y) {
  if (StandInBanner* banner = banner_.get()) banner->PlaceAtPoint({static_cast<float>(x), static_cast<float>(y)});
}

void StandInBannerView::Destroy() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->destroyed = true;
    state_->events = {};
  }
  // Empty on a second call, as when the destructor follows an explicit Destroy, so the removal
  // happens once.
  if (StandInBanner* banner = banner_.get()) banner->Remove();
  banner_.reset();
}

}  // namespace engine
