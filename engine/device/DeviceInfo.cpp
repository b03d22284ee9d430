/*
 * Collects the device facts at construction, with the settings overriding the probes for memory,
 * reachability and identifier, and keeps the changing ones current afterwards. OnEndOfFrame adds
 * up unscaled time until a poll is due, and Poll then refreshes reachability, checks memory and
 * collects ended URL openers. Those openers are the child processes that OpenURL started and left
 * in launched_.
 */
#include "platform/device/DeviceInfo.h"

#include "engine/device/AddressChanges.h"
#include "engine/device/SystemProbe.h"
#include "engine/device/UrlLauncher.h"

namespace platform {

struct DeviceInfo::AddressChanges : engine::AddressChanges {};

DeviceInfo::DeviceInfo(DeviceSettings settings, const Time& time, Log& log)
    : settings_(std::move(settings)), time_(time), log_(log) {
  systemMemoryMB_ = settings_.systemMemoryMB.value_or(engine::ReadSystemMemoryMB());
  const int graphics = settings_.graphicsMemoryMB.value_or(engine::ReadGraphicsMemoryMB());
  // Zero means that no driver reported video memory, so the fallback stands in; it also replaces a
  // setting of zero or less.
  graphicsMemoryMB_ = graphics > 0 ? graphics : settings_.fallbackGraphicsMemoryMB;
  engine::ProcessorFacts processor = engine::ReadProcessor();
  processorType_ = std::move(processor.type);
  processorFrequencyMHz_ = processor.frequencyMHz;
  processorCount_ = processor.count;
  // Listening starts before the first read, so that no change in between goes unheard.
  if (!settings_.reachability) addressChanges_ = std::make_unique<AddressChanges>();
  reachability_ = settings_.reachability.value_or(engine::ReadReachability());
  deviceUniqueIdentifier_ = settings_.deviceUniqueIdentifier.value_or(engine::ReadMachineId());
}

// Defaulted here, where AddressChanges is a complete type and can be deleted.
DeviceInfo::~DeviceInfo() = default;

bool DeviceInfo::OpenURL(std::string_view url) {
  std::string text(url);
  if (!engine::IsOpenableUrl(url)) {
    log_.Warning("OpenURL refused: " + text);
    return false;
  }
  if (settings_.launchUrls) {
    const int pid = engine::LaunchUrl(settings_.urlOpener, text);
    if (pid < 0) {
      log_.Warning("OpenURL could not start " + settings_.urlOpener + ": " + text);
      return false;
    }
    launched_.push_back({pid, text});
  }
  // Recorded even when launching is switched off, but not when the URL was refused or the opener
  // did not start.
  openedUrls_.push_back(std::move(text));
  return true;
}

void DeviceInfo::OnEndOfFrame() {
  sincePoll_ += time_.unscaledDeltaTime;
  if (sincePoll_ < settings_.pollSeconds) return;
  // The overshoot is dropped: with a 1 s interval and frames of 0.3 s, polls come 1.2 s apart.
  sincePoll_ = 0;
  Poll();
}

void DeviceInfo::Poll() {
  if (addressChanges_ && addressChanges_->Arrived()) reachability_ = engine::ReadReachability();
  CheckMemory();
  ReapLaunched();
}

// Raised once each time available memory falls under the threshold, not on every poll below it.
void DeviceInfo::CheckMemory() {
  if (settings_.lowMemoryThresholdMB <= 0) return;
  const int available = engine::ReadAvailableMemoryMB();
  // An unknown reading leaves the flag as it was, so it neither raises the event nor arms it
  // again.
  if (available < 0) return;
  const bool under = available < settings_.lowMemoryThresholdMB;
  if (under && !underMemoryThreshold_) RaiseLowMemory();
  // With a threshold of 200, readings of 250, 180, 150, 220 and 190 raise the event at 180 and at
  // 190.
  underMemoryThreshold_ = under;
}

void DeviceInfo::ReapLaunched() {
  std::erase_if(launched_, [this](const Launched& child) {
    // Any status removes the entry, including the -1 of a killed child, so a failure is logged
    // once.
    const std::optional<int> status = engine::ReapIfEnded(child.pid);
    if (status && *status != 0) log_.Warning(settings_.urlOpener + " failed to open " + child.url);
    return status.has_value();
  });
}

}  // namespace platform
