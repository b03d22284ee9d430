// Reads the machine's facts from Linux: /proc/meminfo, /proc/cpuinfo, cpufreq and DRM entries in
// /sys, sysconf and the network interfaces. Each returns 0 or a neutral value when the system
// does not say.
#pragma once

#include <string>
#include <string_view>

#include "platform/device/NetworkReachability.h"

namespace engine {

struct ProcessorFacts {
  std::string type;
  int frequencyMHz = 0;
  int count = 1;
};

int ReadSystemMemoryMB();
// MemAvailable; reads into a stack buffer, so it may be polled in steady state. -1 when unknown.
int ReadAvailableMemoryMB();
// Dedicated video memory where the driver reports it (amdgpu); 0 otherwise.
int ReadGraphicsMemoryMB();
ProcessorFacts ReadProcessor();
// The machine's stable identifier (systemd's machine-id); empty when the system has none.
std::string ReadMachineId();
// Local area network when a non-loopback interface is up with an address, carrier data when only
// a mobile-broadband one is (wwan, rmnet, ppp), else not reachable.
platform::NetworkReachability ReadReachability();

// The reachability an interface with this name gives.
platform::NetworkReachability ReachabilityOfInterface(std::string_view name);

}  // namespace engine
