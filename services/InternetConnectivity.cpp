/*
 * Runs a ping as a coroutine that polls the probe until it answers or tempTime reaches timeOut,
 * then reports once and destroys the whole game object. The component is therefore good for one
 * probe, and needs an object that holds nothing else worth keeping.
 */
#include "services/InternetConnectivity.h"

#include <memory>

#include "platform/runtime/World.h"
#include "platform/services/PingKit.h"
#include "services/ServicesContext.h"

namespace KestrowMediation {

void InternetConnectivity::Awake() {
  IP_Address = world().Get<ServicesContext>().settings().consent.connectivity.pingAddress;
}

void InternetConnectivity::CheckInternetConnection(float to, std::int64_t p, Result action) {
  timeOut = to;
  ping = p;
  if (busy) return;
  busy = true;
  StartCoroutine(StartPing(IP_Address, std::move(action)));
}

void InternetConnectivity::CheckPing(std::string ip, Result action) {
  StartCoroutine(StartPing(std::move(ip), std::move(action)));
}

platform::Routine InternetConnectivity::StartPing(std::string ip, Result action) {
  const std::shared_ptr<const platform::Ping> probe = world().Get<platform::PingKit>().StartPing(ip);
  for (;;) {
    co_await platform::WaitForSecondsRealtime{0.05f};
    if (probe->isDone() || tempTime >= timeOut) break;
    // Adds one frame per wake-up, not the whole wait: with 0.02 s frames, a timeOut of 1 takes
    // about 50 wake-ups.
    tempTime += world().time().unscaledDeltaTime;
  }
  busy = false;
  // A failed probe reports -1, which must not pass for a fast answer.
  const int pingTime = probe->time();
  // With ping at 130, an answer of 129 passes while 130 and -1 do not.
  const bool result = tempTime < timeOut && pingTime >= 0 && pingTime < ping;
  tempTime = 0;
  if (action) action(result, pingTime);
  world().Destroy(gameObject());
}

}  // namespace KestrowMediation
