/*
 * Counts low-memory warnings and logs each with the running total. A subscription id of 0 means
 * not subscribed, so enabling again adds no second callback.
 */
#include "services/LowMemoryScript.h"

#include "platform/device/DeviceInfo.h"
#include "platform/runtime/World.h"
#include "services/ServicesContext.h"

namespace KestrowMediation {

void LowMemoryScript::OnEnable() {
  if (subscription_ != 0) return;
  subscription_ = world().Get<platform::DeviceInfo>().lowMemory.Subscribe([this] { OnLowMemory(); });
}

void LowMemoryScript::OnDestroy() {
  if (subscription_ == 0) return;
  // The callback captures this, so it must be removed before the component goes; TryGet allows for
  // a device service that is already gone.
  if (auto* device = world().TryGet<platform::DeviceInfo>()) device->lowMemory.Unsubscribe(subscription_);
}

void LowMemoryScript::OnLowMemory() {
  ++warnings_;
  world().Get<ServicesContext>().print().Message(Print::Tag::MemoryTAG, "Low Memory Warning", warnings_);
}

}  // namespace KestrowMediation
