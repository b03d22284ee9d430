/*
 * Answers each call of the kit in two steps: the calling thread decides the outcome and changes
 * the window, then Raise queues the event for the kit's thread. Handlers and the maps' shared
 * parts are guarded by mutex_, which Raise holds while an event runs. Interstitials and rewarded
 * ads share one load and show path, banners and MRECs another, told apart by the format they pass
 * along. A full-screen unit must be loaded before each show, and a view must be created before it
 * can be shown, hidden or moved.
 */
#include "engine/sdk/ads/MaxStandIn.h"

#include <cstdio>
#include <memory>

namespace engine {

namespace {

// Fractions of the screen with x from the left and y from the bottom, so TopRight is {1, 1}. A
// value outside the enum falls through to bottom centre.
platform::Vec2 AnchorOf(platform::MaxBannerPosition position) {
  switch (position) {
    case platform::MaxBannerPosition::TopLeft: return {0, 1};
    case platform::MaxBannerPosition::TopCenter: return {0.5f, 1};
    case platform::MaxBannerPosition::TopRight: return {1, 1};
    case platform::MaxBannerPosition::Centered: return {0.5f, 0.5f};
    case platform::MaxBannerPosition::CenterLeft: return {0, 0.5f};
    case platform::MaxBannerPosition::CenterRight: return {1, 0.5f};
    case platform::MaxBannerPosition::BottomLeft: return {0, 0};
    case platform::MaxBannerPosition::BottomCenter: return {0.5f, 0};
    case platform::MaxBannerPosition::BottomRight: return {1, 0};
  }
  return {0.5f, 0};
}

// These names also tell UnitInfo whether a kept info still fits the format, so two formats used
// here must not share one.
const char* FormatName(platform::AdKitFormat format) {
  switch (format) {
    case platform::AdKitFormat::Banner: return "BANNER";
    case platform::AdKitFormat::Mrec: return "MREC";
    case platform::AdKitFormat::Interstitial: return "INTER";
    case platform::AdKitFormat::Rewarded: return "REWARDED";
    default: return "UNKNOWN";
  }
}

platform::MaxErrorInfo ErrorOf(int code) {
  const auto named = static_cast<platform::MaxErrorCode>(code);
  return {named, std::string(platform::NameOf(named))};
}

}  // namespace

MaxStandIn::MaxStandIn(platform::World& world, const AdStandInOptions& options) : AdNetworkStandIn(world, options) {
  // A stable made-up advertising identifier per seed, in the usual 8-4-4-4-12 form.
  char id[40];
  // The unsigned product wraps to 8 hex digits and the mask keeps 48 bits, which is 12 digits.
  // Seed 1 gives 9e3779b1-4a1e-4b2c-9d3f-9e3779b97f4a. The 36 characters and the terminator fit
  // the 40 bytes.
  std::snprintf(id, sizeof id, "%08x-4a1e-4b2c-9d3f-%012llx", options.seed * 2654435761u,
                static_cast<unsigned long long>(options.seed) * 0x9e3779b97f4aULL & 0xffffffffffffULL);
  advertisingId_ = id;
}

template <typename Event>
void MaxStandIn::Raise(double afterSeconds, Event raise) {
  // The handler runs with mutex_ held, and std::mutex is not recursive, so a handler must not call
  // straight back into a method that locks, such as IsReady or a Set...Events. The task keeps
  // `this`, which is why the destructor stops delivery before the members go.
  delivery().After(afterSeconds, [this, raise = std::move(raise)] {
    const std::lock_guard lock(mutex_);
    raise();
  });
}

// --- set-up --------------------------------------------------------------------------------

void MaxStandIn::SetOnSdkInitializedEvent(std::function<void()> onInitialized) {
  // The kit's thread reads the handler under the same lock, so it is replaced between two events
  // and not during one.
  const std::lock_guard lock(mutex_);
  onInitialized_ = std::move(onInitialized);
}

void MaxStandIn::InitializeSdk() {
  Raise(behaviour().initializeSeconds, [this] {
    // Looked up when the delay is over, so a handler set after InitializeSdk but before then is
    // still called.
    if (onInitialized_) onInitialized_();
  });
}

void MaxStandIn::ShowMediationDebugger() {
  // A full-screen unit is counted once its load has answered or it was shown, a view as soon as it
  // is created.
  world().log().Write("MAX mediation debugger: " + std::to_string(fullScreenUnits_.size() + viewUnits_.size()) +
                      " ad units, test devices " + std::to_string(testDevices_.size()));
}

void MaxStandIn::SetInterstitialEvents(platform::MaxFullScreenEvents events) {
  const std::lock_guard lock(mutex_);
  interstitialEvents_ = std::move(events);
}

void MaxStandIn::SetRewardedEvents(platform::MaxFullScreenEvents events) {
  const std::lock_guard lock(mutex_);
  rewardedEvents_ = std::move(events);
}

void MaxStandIn::SetBannerEvents(platform::MaxBannerEvents events) {
  const std::lock_guard lock(mutex_);
  bannerEvents_ = std::move(events);
}

void MaxStandIn::SetMRecEvents(platform::MaxBannerEvents events) {
  const std::lock_guard lock(mutex_);
  mrecEvents_ = std::move(events);
}

const MaxStandIn::SharedInfo& MaxStandIn::UnitInfo(platform::AdKitFormat format, const std::string& adUnitId) {
  SharedInfo& kept = unitInfos_[adUnitId];
  // There is one slot per unit id, so an id used with another format gets a new info. Events
  // already queued hold their own shared pointer to the old one and are not affected.
  if (!kept || kept->adFormat != FormatName(format)) {
    kept = std::make_shared<const platform::MaxAdInfo>(platform::MaxAdInfo{.adUnitIdentifier = adUnitId,
                                                                           .adFormat = FormatName(format),
                                                                           .networkName = "Stand-In Network",
                                                                           .networkPlacement = adUnitId,
                                                                           .placement = "",
                                                                           .revenue = 0,
                                                                           .revenuePrecision = "estimated"});
  }
  return kept;
}

const platform::MaxAdInfo& MaxStandIn::Paid(const platform::MaxAdInfo& unitInfo, double revenue) {
  // The one copy is overwritten by the next call, so the result is good only until then and under
  // the lock; a handler that wants to keep it must copy it.
  paidInfo_ = unitInfo;
  paidInfo_.revenue = revenue;
  return paidInfo_;
}

// --- full-screen units ---------------------------------------------------------------------

void MaxStandIn::LoadFullScreen(platform::AdKitFormat format, const std::string& adUnitId) {
  // The outcome is fixed at the call and merely told after the latency.
  const LoadOutcome outcome = RequestLoad(format, adUnitId);
  // The capture copies the shared pointer, not the reference into the map, so the kit's thread
  // does not touch unitInfos_.
  Raise(behaviour().latencySeconds, [this, format, outcome, info = UnitInfo(format, adUnitId)] {
    const std::string& unitId = info->adUnitIdentifier;
    // A failed load also clears the mark that an earlier filled load had left.
    fullScreenUnits_[unitId].ready = outcome.filled;
    const platform::MaxFullScreenEvents& events =
        format == platform::AdKitFormat::Rewarded ? rewardedEvents_ : interstitialEvents_;
    if (outcome.filled && events.OnAdLoadedEvent) events.OnAdLoadedEvent(unitId, *info);
    if (!outcome.filled && events.OnAdLoadFailedEvent) events.OnAdLoadFailedEvent(unitId, ErrorOf(outcome.errorCode));
  });
}

bool MaxStandIn::IsReady(const std::string& adUnitId) const {
  const std::lock_guard lock(mutex_);
  // Searched with find, so asking for an unknown id answers false and adds no entry.
  const auto unit = fullScreenUnits_.find(adUnitId);
  return unit != fullScreenUnits_.end() && unit->second.ready;
}

void MaxStandIn::ShowFullScreen(platform::AdKitFormat format, const std::string& adUnitId) {
  const bool rewarded = format == platform::AdKitFormat::Rewarded;
  // Picks the handlers at the time of the event. Call it only inside a raised event, where the
  // lock is held.
  const auto events = [this, rewarded]() -> const platform::MaxFullScreenEvents& {
    return rewarded ? rewardedEvents_ : interstitialEvents_;
  };
  // Every event of the impression tells the unit's kept info with the impression's revenue.
  const double revenue = static_cast<double>(RevenueMicros(format)) / 1e6;
  const SharedInfo info = UnitInfo(format, adUnitId);
  // IsReady takes the lock itself, so it must stay outside the block below.
  const bool ready = IsReady(adUnitId);
  {
    const std::lock_guard lock(mutex_);
    // One load pays for one show: the mark is spent even if the show then fails, and a second show
    // without a new load ends in FullscreenAdNotReady.
    fullScreenUnits_[adUnitId].ready = false;
  }
  if (!ready || behaviour().failToShow) {
    const platform::MaxErrorInfo error = ErrorOf(
        static_cast<int>(ready ? platform::MaxErrorCode::Unspecified : platform::MaxErrorCode::FullscreenAdNotReady));
    Raise(0, [this, events, error, info, revenue] {
      if (events().OnAdDisplayFailedEvent) {
        events().OnAdDisplayFailedEvent(info->adUnitIdentifier, error, Paid(*info, revenue));
      }
    });
    return;
  }
  // Queued before the screen opens, so reward and close events can only be queued after it. Both
  // calls sit in one task, so display always comes directly before revenue.
  Raise(0, [this, events, info, revenue] {
    if (events().OnAdDisplayedEvent) events().OnAdDisplayedEvent(info->adUnitIdentifier, Paid(*info, revenue));
    if (events().OnAdRevenuePaidEvent) events().OnAdRevenuePaidEvent(info->adUnitIdentifier, Paid(*info, revenue));
  });
  const int reports = behaviour().rewardReportedTwice ? 2 : 1;
  OpenScreen(format,
             {.onRewardEarned =
                  [this, events, info, revenue, reports] {
                    // With rewardReportedTwice a single earned reward is raised as two separate
                    // events with the same amount.
                    for (int i = 0; i < reports; ++i) {
                      Raise(0, [this, events, info, revenue] {
                        if (events().OnAdReceivedRewardEvent) {
                          events().OnAdReceivedRewardEvent(info->adUnitIdentifier, {1, "Reward"}, Paid(*info, revenue));
                        }
                      });
                    }
                  },
              .onClosed =
                  [this, events, info, revenue] {
                    // The screen's callback only queues; the handler itself runs on the kit's
                    // thread like the others.
                    Raise(0, [this, events, info, revenue] {
                      if (events().OnAdHiddenEvent) {
                        events().OnAdHiddenEvent(info->adUnitIdentifier, Paid(*info, revenue));
                      }
                    });
                  }});
}

void MaxStandIn::LoadInterstitial(const std::string& adUnitId) {
  LoadFullScreen(platform::AdKitFormat::Interstitial, adUnitId);
}
bool MaxStandIn::IsInterstitialReady(const std::string& adUnitId) const { return IsReady(adUnitId); }
void MaxStandIn::ShowInterstitial(const std::string& adUnitId) {
  ShowFullScreen(platform::AdKitFormat::Interstitial, adUnitId);
}
void MaxStandIn::LoadRewardedAd(const std::string& adUnitId) {
  LoadFullScreen(platform::AdKitFormat::Rewarded, adUnitId);
}
bool MaxStandIn::IsRewardedAdReady(const std::string& adUnitId) const { return IsReady(adUnitId); }
void MaxStandIn::ShowRewardedAd(const std::string& adUnitId) {
  ShowFullScreen(platform::AdKitFormat::Rewarded, adUnitId);
}

// --- banners and MRECs ---------------------------------------------------------------------

void MaxStandIn::CreateView(platform::AdKitFormat format, const std::string& adUnitId,
                            platform::MaxBannerPosition position, platform::Vec2 sizeDp) {
  // A new unit changes the map that the kit's thread searches while it answers earlier loads.
  ViewUnit& unit = [&]() -> ViewUnit& {
    const std::lock_guard lock(mutex_);
    // The reference stays good after the lock is released, as a std::map does not move its entries
    // when others are added.
    return viewUnits_[adUnitId];
  }();
  // Creating an id again replaces its banner, so the old one has to leave the window first.
  if (StandInBanner* old = unit.banner.get()) old->Remove();
  unit.format = format;
  unit.position = position;
  // Qualified because this class's own CreateBanner hides the base's.
  unit.banner = AdNetworkStandIn::CreateBanner(sizeDp);
  // A unit created anew can earn its revenue again on its first show.
  unit.paid = false;
  unit.banner->PlaceAt(AnchorOf(position));
  const LoadOutcome outcome = RequestLoad(format, adUnitId);
  Raise(behaviour().latencySeconds, [this, format, outcome, info = UnitInfo(format, adUnitId)] {
    const std::string& unitId = info->adUnitIdentifier;
    viewUnits_[unitId].filled = outcome.filled;
    const platform::MaxBannerEvents& events = format == platform::AdKitFormat::Mrec ? mrecEvents_ : bannerEvents_;
    if (outcome.filled && events.OnAdLoadedEvent) events.OnAdLoadedEvent(unitId, *info);
    if (!outcome.filled && events.OnAdLoadFailedEvent) events.OnAdLoadFailedEvent(unitId, ErrorOf(outcome.errorCode));
  });
}

void MaxStandIn::CreateBanner(const std::string& adUnitId, platform::MaxBannerPosition position) {
  CreateView(platform::AdKitFormat::Banner, adUnitId, position, {-1, 50});
}

void MaxStandIn::SetBannerWidth(const std::string& adUnitId, float width) {
  const auto unit = viewUnits_.find(adUnitId);
  if (unit == viewUnits_.end()) return;
  if (StandInBanner* old = unit->second.banner.get()) old->Remove();
  // Only the banner is replaced. The unit keeps its filled and paid marks, so a new width asks for
  // no load and earns no second revenue.
  unit->second.banner = AdNetworkStandIn::CreateBanner({width, 50});
  unit->second.banner->PlaceAt(AnchorOf(unit->second.position));
}

void MaxStandIn::CreateMRec(const std::string& adUnitId, platform::MaxBannerPosition position) {
  CreateView(platform::AdKitFormat::Mrec, adUnitId, position, {300, 250});
}

void MaxStandIn::ShowView(const std::string& adUnitId) {
  const auto found = viewUnits_.find(adUnitId);
  if (found == viewUnits_.end() || !found->second.banner) return;
  ViewUnit& unit = found->second;
  unit.banner->SetVisible(true);
  if (unit.paid) return;
  // Marked before the event is queued, so hiding and showing the same view again queues no second
  // payment.
  unit.paid = true;
  const platform::AdKitFormat format = unit.format;
  const double revenue = static_cast<double>(RevenueMicros(format)) / 1e6;
  // The format travels as a copy, because `filled` is the one field of a view that the kit's
  // thread may read.
  Raise(0, [this, format, revenue, info = UnitInfo(format, adUnitId)] {
    const std::string& unitId = info->adUnitIdentifier;
    const platform::MaxBannerEvents& events = format == platform::AdKitFormat::Mrec ? mrecEvents_ : bannerEvents_;
    if (viewUnits_[unitId].filled && events.OnAdRevenuePaidEvent) {
      events.OnAdRevenuePaidEvent(unitId, Paid(*info, revenue));
    }
  });
}

void MaxStandIn::HideView(const std::string& adUnitId) {
  const auto found = viewUnits_.find(adUnitId);
  // An unknown id is ignored, and the unit stays in the map ready to be shown again.
  if (found != viewUnits_.end() && found->second.banner) found->second.banner->SetVisible(false);
}

void MaxStandIn::MoveView(const std::string& adUnitId, platform::MaxBannerPosition position) {
  const auto found = viewUnits_.find(adUnitId);
  if (found != viewUnits_.end() && found->second.banner) found->second.banner->PlaceAt(AnchorOf(position));
}

void MaxStandIn::MoveView(const std::string& adUnitId, platform::Vec2 pointDp) {
  const auto found = viewUnits_.find(adUnitId);
  if (found != viewUnits_.end() && found->second.banner) found->second.banner->PlaceAtPoint(pointDp);
}

void MaxStandIn::UpdateBannerPosition(const std::string& adUnitId, platform::MaxBannerPosition position) {
  MoveView(adUnitId, position);
}
// The braces select the point overload, since {x, y} can make a Vec2 but not an enum value.
void MaxStandIn::UpdateBannerPosition(const std::string& adUnitId, float x, float y) { MoveView(adUnitId, {x, y}); }
void MaxStandIn::UpdateMRecPosition(const std::string& adUnitId, platform::MaxBannerPosition position) {
  MoveView(adUnitId, position);
}
void MaxStandIn::UpdateMRecPosition(const std::string& adUnitId, float x, float y) { MoveView(adUnitId, {x, y}); }

}  // namespace engine
