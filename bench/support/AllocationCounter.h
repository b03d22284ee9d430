// Counts heap allocations made by this process, so benchmarks can report allocations per frame.
#pragma once

#include <cstdint>

namespace bench {

std::uint64_t AllocationCount();

// Allocations made between construction and Count().
class AllocationScope {
 public:
  AllocationScope() : start_(AllocationCount()) {}
  std::uint64_t Count() const { return AllocationCount() - start_; }

 private:
  std::uint64_t start_;
};

}  // namespace bench
