/*
 * Joins the seconds and nanoseconds of CLOCK_BOOTTIME into one double: 12 s and 500000000 ns give
 * 12.5.
 */
#include "engine/device/BootClock.h"

#include <ctime>

namespace engine {

double BootClock::seconds() const {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace engine
