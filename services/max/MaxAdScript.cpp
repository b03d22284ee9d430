/*
 * Connects a MAX adapter to the kit's events and disconnects it on destruction, with each format
 * supplying the actual handlers.
 */
#include "services/max/MaxAdScript.h"

#include "platform/runtime/World.h"
#include "services/ServicesContext.h"

namespace KestrowMediation {

void MaxAdScript::Subscribe() {
  subscribed_ = true;
  SubscribeEvents();
}

void MaxAdScript::OnDestroy() {
  // An adapter that never subscribed leaves the kit's events untouched.
  if (subscribed_) UnsubscribeEvents();
}

platform::AdMaxKit& MaxAdScript::kit() const { return world().Get<platform::AdMaxKit>(); }

bool MaxAdScript::MaxMediationIsInitialized() const { return context().flags().MaxMediationIsInitialized; }

}  // namespace KestrowMediation
