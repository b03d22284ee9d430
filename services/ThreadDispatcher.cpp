/*
 * Creates the dispatcher object and, in each LateUpdate, drains the queue with a handler that
 * sends the error messages it receives to analytics.
 */
#include "services/ThreadDispatcher.h"

#include <string>

#include "platform/runtime/World.h"
#include "services/AnalyticsManager.h"
#include "services/ServicesContext.h"

namespace KestrowMediation {

void ThreadDispatcher::Initialize(platform::World& world) {
  ServicesContext& context = world.Get<ServicesContext>();
  if (context.dispatcherInitialized) return;
  // Set before the object is built, so a repeated call returns early.
  context.dispatcherInitialized = true;
  platform::GameObject& object = world.CreateGameObject("Thread Dispatcher");
  world.DontDestroyOnLoad(object);
  object.AddComponent<ThreadDispatcher>();
}

void ThreadDispatcher::Awake() { context_ = &world().Get<ServicesContext>(); }

void ThreadDispatcher::LateUpdate() {
  context_->mainThreadQueue().Drain(
      [this](std::string_view message) { context_->analytics().SendErrorsEvent(std::string(message)); });
}

void ThreadDispatcher::OnDisable() {
  // Lets a later Initialize create a new dispatcher; context_ is still null if Awake has not run.
  if (context_) context_->dispatcherInitialized = false;
}

}  // namespace KestrowMediation
