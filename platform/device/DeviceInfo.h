// Facts about the device the game runs on, read from the system once at start (memory, graphics
// memory, processor) or again every few seconds (network reachability); the application version;
// opening a URL in the system's browser or mail program; and the system's low-memory warning.
// Settings override what the machine says, so tests and tools can play any device.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/NetworkReachability.h"
#include "platform/log/Log.h"
#include "platform/runtime/WorldSystem.h"
#include "platform/time/Time.h"

namespace platform {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

constexpr std::string_view NameOf(DeviceType type) {
  switch (type) {
    case DeviceType::Unknown: return "Unknown";
    case DeviceType::Handheld: return "Handheld";
    case DeviceType::Console: return "Console";
    case DeviceType::Desktop: return "Desktop";
  }
  return "Unknown";
}

class DeviceInfo : public WorldSystem {
 public:
  DeviceInfo(DeviceSettings settings, const Time& time, Log& log);
  ~DeviceInfo() override;

  int systemMemoryMB() const { return systemMemoryMB_; }
  int graphicsMemoryMB() const { return graphicsMemoryMB_; }
  const std::string& processorType() const { return processorType_; }   // empty when unknown
  int processorFrequencyMHz() const { return processorFrequencyMHz_; }  // 0 when unknown
  int processorCount() const { return processorCount_; }
  DeviceType deviceType() const { return DeviceType::Desktop; }
  const std::string& applicationVersion() const { return settings_.applicationVersion; }
  const std::string& installerName() const { return settings_.installerName; }
  NetworkReachability reachability() const { return reachability_; }
  // Stable for this machine across runs; empty when the system has none.
  const std::string& deviceUniqueIdentifier() const { return deviceUniqueIdentifier_; }

  // Opens an http, https or mailto URL, or a system settings page ("settings:wifi"); refuses
  // anything else. True when the request was accepted. Accepted requests are kept in order.
  bool OpenURL(std::string_view url);
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }

  // The system asks the game to free memory.
  Event<> lowMemory;
  void RaiseLowMemory() { lowMemory.Invoke(); }

  void OnEndOfFrame() override;

 private:
  struct AddressChanges;  // the implementation's; tells when reachability must be read again
  struct Launched {
    int pid;
    std::string url;
  };

  void Poll();
  void CheckMemory();
  void ReapLaunched();

  const DeviceSettings settings_;
  const Time& time_;
  Log& log_;
  int systemMemoryMB_ = 0;
  int graphicsMemoryMB_ = 0;
  std::string processorType_;
  int processorFrequencyMHz_ = 0;
  int processorCount_ = 1;
  std::unique_ptr<AddressChanges> addressChanges_;
  NetworkReachability reachability_ = NetworkReachability::NotReachable;
  std::string deviceUniqueIdentifier_;
  std::vector<std::string> openedUrls_;
  std::vector<Launched> launched_;
  double sincePoll_ = 0;
  bool underMemoryThreshold_ = false;
};

}  // namespace platform
