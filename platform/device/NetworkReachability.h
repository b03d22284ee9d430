// How the device reaches the network, under the names that analytics reports carry.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

// Converts reachability values to names and back; the reverse lookup compares against NameOf, so
// each spelling is kept in one place.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

constexpr std::string_view NameOf(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "NotReachable";
}

constexpr std::optional<NetworkReachability> ReachabilityFromName(std::string_view name) {
  // A new enumerator must be listed here too, or its name gives nullopt.
  for (auto r : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
                 NetworkReachability::ReachableViaLocalAreaNetwork}) {
    // Exact, case-sensitive match: "notreachable" or an empty name finds nothing.
    if (NameOf(r) == name) return r;
  }
  return std::nullopt;
}

}  // namespace platform
