// Answers the system's low-memory warning. The package holds no cache worth dropping, so the
// warning is logged under "MemoryTAG" for the session's record.
#pragma once

#include "platform/core/Event.h"
#include "platform/object/Component.h"

namespace KestrowMediation {

class LowMemoryScript final : public platform::Component {
 public:
  int warningsReceived() const { return warnings_; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnLowMemory();

  platform::SubscriptionId subscription_ = 0;
  int warnings_ = 0;
};

}  // namespace KestrowMediation
