// The desktop ping: ICMP needs privileges a game does not have, so a probe is a TCP connect to
// the address on a configured port (a DNS resolver's 53 by default) from a thread of its own,
// with non-blocking sockets and a time limit; a refused, unreachable or late connection fails.
// With the device's reachability forced by a setting (headless runs), the probe answers from
// that setting at once instead of touching the network.
#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "platform/device/NetworkReachability.h"
#include "platform/services/PingKit.h"

namespace engine {

struct TcpPingOptions {
  int port = 53;
  float giveUpSeconds = 2.0f;
  std::optional<platform::NetworkReachability> forcedReachability;
};

class TcpPingKit final : public platform::PingKit {
 public:
  explicit TcpPingKit(TcpPingOptions options) : options_(options) {}
  ~TcpPingKit() override;  // stops and joins the probes still running

  std::shared_ptr<const platform::Ping> StartPing(std::string_view address) override;
  // Blocks until every probe started so far has finished, so tests run frames on known answers.
  void WaitUntilIdle();

 private:
  struct Probe {
    std::shared_ptr<platform::Ping> ping;
    std::jthread thread;
  };

  const TcpPingOptions options_;
  std::vector<Probe> probes_;  // main thread only
};

// One probe, on the calling thread: the connect time in milliseconds, or -1.
int ConnectTimeMs(const std::string& address, int port, float giveUpSeconds, const std::stop_token& stop);

}  // namespace engine
