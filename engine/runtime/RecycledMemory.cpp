#include "platform/core/RecycledMemory.h"

#include <array>
#include <new>

namespace platform {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // blocks up to 4 KiB; larger ones are rare and go to the heap

struct FreeBlock {
  FreeBlock* next;
};

// Trivially destructible on purpose: a block freed during static destruction still finds its
// lists; what a finished thread kept is left to the process's end.
thread_local std::array<FreeBlock*, kClasses> freeLists{};

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }

}  // namespace

void* AllocateRecycled(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (!kPooled || c == 0 || c > kClasses) return ::operator new(size);
  FreeBlock*& head = freeLists[c - 1];
  if (FreeBlock* block = head) {
    head = block->next;
    return block;
  }
  return ::operator new(c* kGranule);
}

void FreeRecycled(void* block, std::size_t size) noexcept {
  const std::size_t c = ClassOf(size);
  if (!kPooled || c == 0 || c > kClasses) {
    ::operator delete(block);
    return;
  }
  FreeBlock*& head = freeLists[c - 1];
  head = new (block) FreeBlock{head};
}

}  // namespace platform
