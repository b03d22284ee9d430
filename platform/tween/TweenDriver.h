// What a tween changes: told when the tween starts (after its delay, to read the start value) and
// then handed the eased progress, 0 at the start value and 1 at the end value (beyond that range
// for overshooting eases). Drivers live on recycled memory (RecycledMemory.h): tweens start and
// end all through play, and starting one then costs no allocation.
#pragma once

#include <cstddef>

#include "platform/core/RecycledMemory.h"

namespace platform {

class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  virtual void Begin() = 0;
  virtual void Apply(float progress) = 0;

  // The virtual destructor hands the derived driver's own size to delete.
  static void* operator new(std::size_t size) { return AllocateRecycled(size); }
  static void operator delete(void* driver, std::size_t size) noexcept { FreeRecycled(driver, size); }
};

}  // namespace platform
