/*
 * Captures a short call stack for allocations made while a frame is open, then groups equal stacks
 * and prints the commonest to stderr. An AllocationSites object allocates the shared stack table
 * and switches recording on and off, while RecordAllocationSite, reached from operator new, fills
 * the next slot. Discarding a frame simply moves the slot counter back to where that frame began.
 * The table and counters are shared by the whole process, so only one enabled object may exist at
 * a time, and its frames must be closed before it is destroyed.
 */
#include "support/AllocationSites.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace bench {
namespace {

constexpr int kDepth = 6;                   // frames that tell one site from another
constexpr int kSkippedFrames = 3;           // this function, the counting allocator, operator new
constexpr std::size_t kCapacity = 1 << 17;  // stacks kept; more are counted but not recorded

struct Stack {
  void* frames[kDepth];
  int depth;
};

// Plain storage taken with malloc, so recording never re-enters operator new.
Stack* stacks = nullptr;
std::atomic<std::size_t> recorded{0};
std::atomic<std::size_t> overflowed{0};
std::atomic<bool> recording{false};
// Set while this thread is recording, so an allocation made inside backtrace returns at once
// instead of recursing.
thread_local bool insideRecord = false;

std::size_t RequestedSites() {
  const char* value = std::getenv("ARCHERY_BENCH_ALLOCATION_SITES");
  return value ? static_cast<std::size_t>(std::strtoul(value, nullptr, 10)) : 0;
}

// Prefers the demangled symbol, then the raw one when demangling fails (free then gets null, which
// is harmless). Without a symbol it gives the module and the offset from its load base, which
// addr2line can resolve.
std::string Describe(void* address) {
  Dl_info info{};
  if (dladdr(address, &info) && info.dli_sname) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
    std::string name = status == 0 ? demangled : info.dli_sname;
    std::free(demangled);
    return name;
  }
  char text[160];
  const auto base = reinterpret_cast<std::uintptr_t>(info.dli_fbase);
  std::snprintf(text, sizeof text, "%s+0x%zx (addr2line -Cfe it)", info.dli_fname ? info.dli_fname : "?",
                static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(address) - base));
  return text;
}

}  // namespace

void RecordAllocationSite() {
  if (!recording.load(std::memory_order_relaxed) || insideRecord) return;
  insideRecord = true;
  // The atomic increment gives concurrent threads different slots. It goes on counting past
  // kCapacity, so readers of recorded must clamp it before using it as a table size.
  const std::size_t slot = recorded.fetch_add(1, std::memory_order_relaxed);
  if (slot < kCapacity) {
    void* frames[kDepth + kSkippedFrames];
    const int depth = backtrace(frames, kDepth + kSkippedFrames);
    Stack& stack = stacks[slot];
    // A full capture of 9 frames leaves 9 - 3 = 6 to keep; a capture shorter than the skipped
    // frames is held at 0 rather than going negative.
    stack.depth = std::max(0, depth - kSkippedFrames);
    std::copy_n(frames + kSkippedFrames, stack.depth, stack.frames);
  } else {
    overflowed.fetch_add(1, std::memory_order_relaxed);
  }
  insideRecord = false;
}

AllocationSites::AllocationSites() : sitesShown_(RequestedSites()) {
  if (sitesShown_ == 0) return;
  stacks = static_cast<Stack*>(std::malloc(kCapacity * sizeof(Stack)));
  void* warmUp[1];
  backtrace(warmUp, 1);  // loads the unwinder before the first recorded frame
}

void AllocationSites::BeginFrame() {
  if (sitesShown_ == 0) return;
  frameStart_ = std::min(recorded.load(), kCapacity);
  recording.store(true);
}

void AllocationSites::EndFrame(bool keep) {
  if (sitesShown_ == 0) return;
  recording.store(false);
  if (!keep) recorded.store(frameStart_);
}

AllocationSites::~AllocationSites() {
  if (sitesShown_ == 0) return;
  const std::size_t count = std::min(recorded.load(), kCapacity);
  std::map<std::vector<void*>, std::size_t> bySite;
  for (std::size_t i = 0; i < count; ++i) {
    // Only the first depth entries form the key, since the rest of the malloc'd array was never
    // written.
    ++bySite[std::vector<void*>(stacks[i].frames, stacks[i].frames + stacks[i].depth)];
  }
  std::vector<std::pair<std::size_t, const std::vector<void*>*>> ranked;
  // Pointing at the map's keys avoids copying the stacks, and is valid because bySite is not
  // changed while ranked is in use.
  for (const auto& [site, n] : bySite) ranked.emplace_back(n, &site);
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::fprintf(stderr, "allocation sites: %zu allocations recorded (%zu more not recorded), %zu stacks\n", count,
               overflowed.load(), ranked.size());
  for (std::size_t i = 0; i < std::min(sitesShown_, ranked.size()); ++i) {
    std::fprintf(stderr, "#%zu: %zu allocations\n", i + 1, ranked[i].first);
    for (void* frame : *ranked[i].second) std::fprintf(stderr, "    %s\n", Describe(frame).c_str());
  }
  std::free(stacks);
  stacks = nullptr;
}

}  // namespace bench
