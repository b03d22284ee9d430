// The Adjust service's own configuration as start-up uses it: the publisher's app token, the
// environment (chosen by testing mode at start) and the log level.
#pragma once

#include <string>

#include "platform/services/AdjustKit.h"

namespace KestrowMediation {

struct AdjustSettings {
  std::string appToken;
  platform::AdjustEnvironment environment = platform::AdjustEnvironment::Sandbox;
  platform::AdjustLogLevel logLevel = platform::AdjustLogLevel::Info;
};

}  // namespace KestrowMediation
