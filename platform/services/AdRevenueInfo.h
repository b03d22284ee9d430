// What the ad networks report when an impression is paid: AdMob's value in micro-units and
// MAX's ad info. The ad adapters receive these on the network's thread and hand them on to the
// analytics fan-out unchanged.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct AdValue {
  std::int64_t value = 0;  // micro-units of the currency
  std::string currencyCode;
  int precision = 0;
};

struct MaxAdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  double revenue = 0;
  std::string revenuePrecision;
};

}  // namespace platform
