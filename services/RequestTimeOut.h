// A one-shot countdown on game time, used for ad-request time-outs: when it runs out it calls
// the caller's callback and then destroys its own object. Its object survives scene loads.
#pragma once

#include <functional>

#include "platform/core/Event.h"
#include "platform/object/Component.h"

namespace KestrowMediation {

class RequestTimeOut final : public platform::Component {
 public:
  void StartTimer(int _to, std::function<void()> finishedCallBack);

  float remainingTime() const { return remainingTime_; }
  bool counting() const { return counting_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  platform::Event<> finished_;
  float remainingTime_ = 0;
  bool counting_ = false;
  bool kept_ = false;
};

}  // namespace KestrowMediation
