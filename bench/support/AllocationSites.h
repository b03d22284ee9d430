// Where the heap allocations of chosen frames come from. With ARCHERY_BENCH_ALLOCATION_SITES=N in
// the environment, a benchmark that brackets its frames with a scope of this class prints, when the
// scope ends, the N commonest call stacks of the allocations made in the frames it kept. Without the
// variable it records nothing and costs a branch per allocation.
#pragma once

#include <cstddef>

namespace bench {

class AllocationSites {
 public:
  AllocationSites();
  ~AllocationSites();
  AllocationSites(const AllocationSites&) = delete;
  AllocationSites& operator=(const AllocationSites&) = delete;

  // Records the allocations from now on; EndFrame keeps them in the report or forgets them.
  void BeginFrame();
  void EndFrame(bool keep);

 private:
  std::size_t frameStart_ = 0;
  std::size_t sitesShown_ = 0;
};

// Called by the counting allocation functions; records the caller's stack while a frame is open.
void RecordAllocationSite();

}  // namespace bench
