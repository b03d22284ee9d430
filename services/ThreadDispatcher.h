// Carries work from the services' own threads onto the main thread: a hidden object "Thread
// Dispatcher", kept across scene loads, drains the package's MainThreadQueue after all per-frame
// updates. Any thread enqueues through ServicesContext::mainThreadQueue().Enqueue. An action that
// throws is reported as an error event and the rest still run.
#pragma once

#include "platform/object/Component.h"

namespace KestrowMediation {

class ServicesContext;

class ThreadDispatcher final : public platform::Component {
 public:
  // Creates the dispatcher object once per world.
  static void Initialize(platform::World& world);

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  ServicesContext* context_ = nullptr;
};

}  // namespace KestrowMediation
