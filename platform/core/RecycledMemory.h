// Memory for the small objects that come and go all through play: coroutine frames and routine
// records, tween drivers, the physics engine's tree nodes, proxies and arrays. Blocks are kept for
// reuse in size classes, per thread, so a game that makes them steadily stops allocating once its
// busiest moment has passed; a thread never gives back what it kept. A block may be freed on
// another thread than the one that took it (it joins that thread's lists). Under
// AddressSanitizer every block goes to the heap, so a use after free is still caught.
#pragma once

#include <cstddef>

namespace platform {

void* AllocateRecycled(std::size_t size);
// `size` is the one the block was allocated with.
void FreeRecycled(void* block, std::size_t size) noexcept;

// For records shared with handles (std::allocate_shared).
template <typename T>
struct RecyclingAllocator {
  using value_type = T;
  RecyclingAllocator() = default;
  template <typename U>
  RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateRecycled(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { FreeRecycled(block, n * sizeof(T)); }
  template <typename U>
  bool operator==(const RecyclingAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace platform
