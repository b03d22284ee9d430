/*
 * Measures how long a TCP connect takes, each probe on a thread of its own. StartPing shares a
 * Ping between the caller and the thread, and the thread finishes it with the milliseconds from
 * ConnectTimeMs or -1. Connects are non-blocking and waited for in short slices, so both the time
 * limit and a stop request can end them. Finished probes stay in the list until the next StartPing
 * that uses the network, or until the kit goes.
 */
#include "engine/sdk/consent/TcpPingKit.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPollSliceMs = 50;  // how soon a stop request is seen

// The socket address of a numeric IPv4 or IPv6 address, or false.
bool ToSocketAddress(const std::string& address, int port, sockaddr_storage& out, socklen_t& length) {
  std::memset(&out, 0, sizeof out);
  auto* v4 = reinterpret_cast<sockaddr_in*>(&out);
  if (::inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(static_cast<std::uint16_t>(port));
    length = sizeof(sockaddr_in);
    return true;
  }
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&out);
  if (::inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(static_cast<std::uint16_t>(port));
    length = sizeof(sockaddr_in6);
    return true;
  }
  // Names are not looked up: "localhost" fails both parses and the probe gives -1.
  return false;
}

class Socket {
 public:
  // Non-blocking, so that connect returns at once and the waiting is left to AwaitConnected, which
  // can give up.
  explicit Socket(int family) : fd_(::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Waits for a connect in progress to end; true when it succeeded in time.
bool AwaitConnected(int fd, Clock::time_point deadline, const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd entry{fd, POLLOUT, 0};
    // With 2000 ms left it waits 50, with 30 left it waits 30, so the deadline is not overrun by a
    // whole slice.
    const int ready = ::poll(&entry, 1, static_cast<int>(std::min<long long>(left, kPollSliceMs)));
    if (ready < 0 && errno != EINTR) return false;
    // Zero means the slice ran out and a negative value here means a signal interrupted the wait;
    // both go back to check the stop request and the deadline.
    if (ready <= 0) continue;
    // A socket also becomes writable when its connect fails, for instance when refused, so only
    // SO_ERROR tells success from failure.
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
  }
  return false;
}

int ForcedTime(platform::NetworkReachability reachability) {
  return reachability == platform::NetworkReachability::NotReachable ? -1 : 0;
}

}  // namespace

int ConnectTimeMs(const std::string& address, int port, float giveUpSeconds, const std::stop_token& stop) {
  sockaddr_storage target{};
  socklen_t length = 0;
  if (!ToSocketAddress(address, port, target, length)) return -1;
  const Socket socket(target.ss_family);
  if (socket.fd() < 0) return -1;
  const Clock::time_point start = Clock::now();
  const auto deadline =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(giveUpSeconds));
  if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&target), length) != 0) {
    if (errno != EINPROGRESS) return -1;
    if (!AwaitConnected(socket.fd(), deadline, stop)) return -1;
  }
  // Fractions are cut off, so a connect of 0.8 ms gives 0. Zero is a success; only -1 means
  // failure.
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

TcpPingKit::~TcpPingKit() {
  // All are asked to stop before the first join, so the waits overlap instead of adding up.
  for (Probe& probe : probes_) probe.thread.request_stop();
}  // the jthreads join as the vector goes

void TcpPingKit::WaitUntilIdle() {
  for (Probe& probe : probes_) {
    // Joins without asking for a stop, so a probe may use its full time limit.
    if (probe.thread.joinable()) probe.thread.join();
  }
}

std::shared_ptr<const platform::Ping> TcpPingKit::StartPing(std::string_view address) {
  auto ping = std::make_shared<platform::Ping>();
  if (options_.forcedReachability) {
    ping->Finish(ForcedTime(*options_.forcedReachability));
    return ping;
  }
  // Erasing a probe joins its thread, which is brief because a done ping means the thread is about
  // to end.
  std::erase_if(probes_, [](const Probe& probe) { return probe.ping->isDone(); });
  // The address is copied because the view may not outlive this call, and the options so that the
  // thread never touches the kit.
  std::jthread thread([ping, address = std::string(address), options = options_](const std::stop_token& stop) {
    ping->Finish(ConnectTimeMs(address, options.port, options.giveUpSeconds, stop));
  });
  probes_.push_back({ping, std::move(thread)});
  return ping;
}

}  // namespace engine
