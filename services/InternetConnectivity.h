// A ping probe with a time-out and a latency limit: probes IP_Address (or a given address),
// counting one frame of real time per wake-up every 0.05 s of real time, then hands the result
// (answered within timeOut and faster than ping milliseconds) and the ping time to the caller
// and destroys its own object. Nothing in the game calls it; SDKManager::CheckInternetPing makes
// one on an object of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/object/Component.h"

namespace KestrowMediation {

class InternetConnectivity final : public platform::Component {
 public:
  using Result = std::function<void(bool reachable, std::int64_t pingMs)>;

  float timeOut = 1;
  std::int64_t ping = 130;
  float tempTime = 0;
  bool busy = false;
  std::string IP_Address;  // starts from the services settings

  void CheckInternetConnection(float to, std::int64_t p, Result action);
  void CheckPing(std::string ip, Result action);

 protected:
  void Awake() override;

 private:
  platform::Routine StartPing(std::string ip, Result action);
};

}  // namespace KestrowMediation
