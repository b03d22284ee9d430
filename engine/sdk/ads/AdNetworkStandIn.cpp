/*
 * Decides what the simulated network answers and shows. Fills, revenue and creatives are all drawn
 * from one seeded generator, so the same calls in the same order give the same run, and an added
 * draw shifts those after it. The methods return their results at once; timing belongs to the
 * delivery queue, which derived kits use themselves. Screens reuse kept layouts, while each banner
 * is created anew.
 */
#include "engine/sdk/ads/AdNetworkStandIn.h"

namespace engine {

namespace {

constexpr std::size_t kLoadRecords = 1024;  // more than a long session asks for

struct RevenueRange {
  double low;
  double high;
};

// Micro-dollars per impression, roughly what each format earns.
RevenueRange RangeOf(platform::AdKitFormat format) {
  switch (format) {
    case platform::AdKitFormat::Banner: return {60, 400};
    case platform::AdKitFormat::Mrec: return {200, 1200};
    case platform::AdKitFormat::AppOpen: return {2000, 9000};
    case platform::AdKitFormat::Interstitial: return {3000, 14000};
    case platform::AdKitFormat::RewardedInterstitial: return {6000, 18000};
    case platform::AdKitFormat::Rewarded: return {8000, 26000};
  }
  return {100, 1000};
}

StandInAdScreen::Kind KindOf(platform::AdKitFormat format) {
  switch (format) {
    case platform::AdKitFormat::Rewarded:
    case platform::AdKitFormat::RewardedInterstitial: return StandInAdScreen::Kind::Rewarded;
    case platform::AdKitFormat::AppOpen: return StandInAdScreen::Kind::AppOpen;
    default: return StandInAdScreen::Kind::Interstitial;
  }
}

}  // namespace

AdNetworkStandIn::AdNetworkStandIn(platform::World& world, const AdStandInOptions& options)
    : world_(world),
      behaviour_(options.behaviour),
      scriptedViewer_(options.scriptedViewer),
      random_(options.seed),
      delivery_(world.time()) {
  loads_.reserve(kLoadRecords);
  // The first full-screen ad's canvas, built with the network rather than in the frame of its show.
  FreeLayout();
}

AdNetworkStandIn::LoadOutcome AdNetworkStandIn::RequestLoad(platform::AdKitFormat format, const std::string& adUnitId) {
  auto unitId = unitIds_.find(adUnitId);
  // A set never moves its strings, so the views in loads_ stay valid as more units are added.
  if (unitId == unitIds_.end()) unitId = unitIds_.emplace(adUnitId).first;
  loads_.push_back({format, *unitId, world_.time().unscaledTime});
  // The draw is at least 0 and below 1, so a rate of 1 fills each request and 0 none.
  const bool filled = std::uniform_real_distribution<double>(0, 1)(random_) < behaviour_.fillRate;
  if (filled) return {true, 0};
  const std::vector<int>& codes = behaviour_.errorCodes;
  // Codes are used in turn, one per failure: {2, 3} gives 2, 3, 2. An empty list gives 3.
  const int code = codes.empty() ? 3 : codes[nextErrorCode_++ % codes.size()];
  return {false, code};
}

std::int64_t AdNetworkStandIn::RevenueMicros(platform::AdKitFormat format) {
  const RevenueRange range = RangeOf(format);
  // The cast drops the fraction: a Banner draw of 123.9 becomes 123 micros, or 0.000123 dollars.
  return static_cast<std::int64_t>(std::uniform_real_distribution<double>(range.low, range.high)(random_));
}

const AdCreative& AdNetworkStandIn::NextCreative() {
  // Both bounds are inclusive, hence the count less one.
  return CreativeAt(std::uniform_int_distribution<unsigned>(0, CreativeCount() - 1)(random_));
}

StandInAdScreen& AdNetworkStandIn::OpenScreen(platform::AdKitFormat format, ScreenCallbacks callbacks) {
  StandInAdScreen::Setup setup;
  setup.kind = KindOf(format);
  setup.creative = &NextCreative();
  setup.countdownSeconds = behaviour_.watchSeconds;
  setup.closeButtonSeconds = behaviour_.closeButtonSeconds;
  if (scriptedViewer_) {
    const bool rewarded = setup.kind == StandInAdScreen::Kind::Rewarded;
    // With 10 watch seconds and 2 seconds of staying after the reward, a rewarded ad closes at 12,
    // or at 5 when the user closes early, before the countdown ends.
    setup.scriptedCloseAt = !rewarded                    ? behaviour_.closeButtonSeconds
                            : behaviour_.userClosesEarly ? behaviour_.watchSeconds * 0.5
                                                         : behaviour_.watchSeconds + behaviour_.staysAfterRewardSeconds;
  }
  setup.onRewardEarned = std::move(callbacks.onRewardEarned);
  setup.onClosed = std::move(callbacks.onClosed);
  StandInAdScreen& screen = StandInAdScreen::Open(FreeLayout(), std::move(setup));
  screen_ = screen;
  return screen;
}

// Each full-screen ad is built once and kept: an ad opened while another is up gets a second.
StandInAdLayout& AdNetworkStandIn::FreeLayout() {
  // A kept layout whose object is gone gives null and is passed over.
  for (const platform::Ref<StandInAdLayout>& kept : layouts_) {
    if (StandInAdLayout* layout = kept.get(); layout && !layout->showing()) return *layout;
  }
  StandInAdLayout& made = StandInAdLayout::Create(world_);
  layouts_.emplace_back(made);
  return made;
}

StandInBanner& AdNetworkStandIn::CreateBanner(platform::Vec2 sizeDp) {
  return StandInBanner::Create(world_, NextCreative(), sizeDp);
}

}  // namespace engine
