/*
 * Turns text from /proc, /sys and /etc, along with sysconf, uname and the interface list, into
 * plain facts about the machine. The small files go through ReadInto, which fills a buffer on the
 * caller's stack, and ParseNumber, which picks the number out; ReadProcessor and
 * ReadGraphicsMemoryMB use streams instead. A source that is missing leads to the next one or to a
 * neutral value, not to an error for the caller. The functions share no state, so they can be
 * called in any order.
 */
#include "engine/device/SystemProbe.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// The file's first `size` bytes, or an empty view.
std::string_view ReadInto(const char* path, char* buffer, std::size_t size) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::size_t used = 0;
  // One read may return less than was asked for, so reading goes on until the buffer is full or
  // the file ends. An error ends it too and keeps what came before.
  while (used < size) {
    const ssize_t n = ::read(fd, buffer + used, size - used);
    if (n <= 0) break;
    used += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // The view points into the caller's buffer and is valid only as long as that is.
  return {buffer, used};
}

// Skips to the first digit and stops after the last one in a row: " 16384 kB" gives 16384 and
// "2400.12" gives 2400. Without a digit, or when the number overflows, the result is -1.
long long ParseNumber(std::string_view text) {
  const auto begin = text.find_first_of("0123456789");
  if (begin == std::string_view::npos) return -1;
  long long value = -1;
  std::from_chars(text.data() + begin, text.data() + text.size(), value);
  return value;
}

// The number after "key:" in /proc/meminfo, in kB.
long long MeminfoKB(std::string_view key) {
  char buffer[8192];
  const std::string_view text = ReadInto("/proc/meminfo", buffer, sizeof buffer);
  for (std::size_t at = 0; at < text.size();) {
    // The last line may lack a newline; find then returns npos, which min turns into the end of
    // the text.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    // The colon must follow the key directly, so that "Active" does not match the line
    // "Active(anon):".
    if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ':') {
      return ParseNumber(line.substr(key.size() + 1));
    }
    at = end + 1;
  }
  return -1;
}

std::string Trim(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  const auto end = text.find_last_not_of(" \t\r");
  return std::string(text.substr(begin, end - begin + 1));
}

int MaxFrequencyMHz() {
  char buffer[64];
  const auto text = ReadInto("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", buffer, sizeof buffer);
  const long long kHz = ParseNumber(text);
  // The file holds kHz, so 3600000 gives 3600. Zero tells ReadProcessor to use the listed speed.
  return kHz > 0 ? static_cast<int>(kHz / 1000) : 0;
}

bool HasAddress(const ifaddrs& entry) {
  // An interface may be listed without an address, so the pointer is tested before the family is
  // read.
  return entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
}

}  // namespace

int ReadSystemMemoryMB() {
  if (const long long kB = MeminfoKB("MemTotal"); kB > 0) return static_cast<int>(kB / 1024);
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGE_SIZE);
  // Widened before multiplying, because pages times page size can overflow where long has 32 bits.
  return pages > 0 && pageSize > 0 ? static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024)) : 0;
}

int ReadAvailableMemoryMB() {
  const long long kB = MeminfoKB("MemAvailable");
  // Zero is a real reading here, so unknown has to be -1.
  return kB >= 0 ? static_cast<int>(kB / 1024) : -1;
}

int ReadGraphicsMemoryMB() {
  std::error_code error;
  long long largest = 0;
  // With the error argument, a missing directory gives an empty loop instead of an exception.
  for (const auto& card : std::filesystem::directory_iterator("/sys/class/drm", error)) {
    std::ifstream file(card.path() / "device" / "mem_info_vram_total");
    long long bytes = 0;
    // Entries without the file fail to read and are passed over. The largest card counts, not the
    // sum: 8 GiB and 512 MiB give 8192.
    if (file >> bytes) largest = std::max(largest, bytes);
  }
  return static_cast<int>(largest / (1024 * 1024));
}

ProcessorFacts ReadProcessor() {
  ProcessorFacts facts;
  int listedMHz = 0;
  std::ifstream cpuinfo("/proc/cpuinfo");
  for (std::string line; std::getline(cpuinfo, line);) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string key = Trim(std::string_view(line).substr(0, colon));
    const std::string value = Trim(std::string_view(line).substr(colon + 1));
    if (facts.type.empty() && (key == "model name" || key == "Hardware" || key == "Processor")) facts.type = value;
    if (listedMHz == 0 && key == "cpu MHz") listedMHz = static_cast<int>(ParseNumber(value));
    // The file repeats these lines for each processor, so reading stops once both facts are known.
    if (!facts.type.empty() && listedMHz != 0) break;
  }
  if (facts.type.empty()) {
    utsname name{};
    if (::uname(&name) == 0) facts.type = name.machine;
  }
  const int maxMHz = MaxFrequencyMHz();
  // The listed speed can be -1 after a failed parse, which max turns into 0.
  facts.frequencyMHz = maxMHz > 0 ? maxMHz : std::max(listedMHz, 0);
  // A failing sysconf returns -1, which becomes one processor.
  facts.count = std::max(1, static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN)));
  return facts;
}

std::string ReadMachineId() {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    char buffer[64];
    const std::string_view text = ReadInto(path, buffer, sizeof buffer);
    std::string id = Trim(text.substr(0, text.find('\n')));
    // An empty or missing file passes the search on to the next path.
    if (!id.empty()) return id;
  }
  return {};
}

platform::NetworkReachability ReachabilityOfInterface(std::string_view name) {
  // For example, "wwp0s20" counts as carrier data, while "eth0" and any unlisted name count as a
  // local network.
  for (std::string_view prefix : {"wwan", "wwp", "rmnet", "ppp", "ccmni"}) {
    if (name.starts_with(prefix)) return platform::NetworkReachability::ReachableViaCarrierDataNetwork;
  }
  return platform::NetworkReachability::ReachableViaLocalAreaNetwork;
}

platform::NetworkReachability ReadReachability() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return platform::NetworkReachability::NotReachable;
  auto best = platform::NetworkReachability::NotReachable;
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    // An interface appears once for each of its addresses; repeats do not matter, as only the best
    // result is kept.
    if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK) || !HasAddress(*entry)) continue;
    best = std::max(best, ReachabilityOfInterface(entry->ifa_name));  // a local network wins
  }
  ::freeifaddrs(list);
  return best;
}

}  // namespace engine
