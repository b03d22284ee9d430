// The delays every ad adapter uses: the capped exponential back-off between failed loads
// (2, 4, 8, 16, 32, then 64 seconds) and a call after some seconds of game time.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/routine/Routine.h"

namespace KestrowMediation {

inline float RetryDelaySeconds(int retryAttempt) {
  return std::pow(2.0f, static_cast<float>(std::min(6, retryAttempt)));
}

inline platform::Routine After(float gameSeconds, std::function<void()> action) {
  co_await platform::WaitForSeconds{gameSeconds};
  action();
}

}  // namespace KestrowMediation
