// Memory for coroutine frames and routine records, which come and go with every routine started:
// blocks are kept for reuse in size classes, per thread, so a game that starts routines steadily
// stops allocating once its busiest moment has passed. Under AddressSanitizer every block goes
// to the heap, so a use after the end of a routine is still caught.
#pragma once

#include <cstddef>

namespace platform {

void* AllocateRoutineMemory(std::size_t size);
void FreeRoutineMemory(void* block, std::size_t size) noexcept;

// For the routine records the scheduler shares with handles (std::allocate_shared).
template <typename T>
struct RoutineAllocator {
  using value_type = T;
  RoutineAllocator() = default;
  template <typename U>
  RoutineAllocator(const RoutineAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateRoutineMemory(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { FreeRoutineMemory(block, n * sizeof(T)); }
  template <typename U>
  bool operator==(const RoutineAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace platform
