// What the host tells the device facts: the application's version and installer, whether URLs
// are really opened, and overrides that make a run behave like another device (a phone with
// 1 GB of memory, no network) regardless of the machine it runs on.
#pragma once

#include <optional>
#include <string>

#include "platform/device/NetworkReachability.h"

namespace platform {

struct DeviceSettings {
  std::string applicationVersion;
  std::string installerName;  // the store that installed the game; empty when unknown

  std::optional<int> systemMemoryMB;
  std::optional<int> graphicsMemoryMB;
  int fallbackGraphicsMemoryMB = 1024;  // when the machine does not say (software rendering)
  std::optional<NetworkReachability> reachability;
  std::optional<std::string> deviceUniqueIdentifier;

  // Off (headless) records URL requests instead of opening them; on hands them to urlOpener.
  bool launchUrls = false;
  std::string urlOpener = "xdg-open";
  // On: the device clock is the system's boot clock; off (headless): a clock stepped by the
  // frames and by what a test says passed in the background.
  bool systemClock = false;

  // The low-memory notification is also raised when available memory drops under this (0: only
  // when the host or a test raises it). Reachability and memory are read again every pollSeconds.
  int lowMemoryThresholdMB = 0;
  float pollSeconds = 2.0f;
};

}  // namespace platform
