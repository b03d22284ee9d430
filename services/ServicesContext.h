// What the package's classes share within one world: the services settings, the start flags,
// the tagged logger, the main-thread queue, the analytics fan-out, and the registered ads and
// consent sides. One per world (a world system), so every world starts from fresh flags and the
// networks' threads hold a reference that lives as long as the world. Install it after the
// key-value store and the service kits, which it looks up.
#pragma once

#include <memory>

#include "platform/object/Component.h"
#include "platform/runtime/World.h"
#include "services/AdsSide.h"
#include "services/ConsentSide.h"
#include "services/MainThreadQueue.h"
#include "services/Print.h"
#include "services/SDKFlags.h"
#include "services/ServicesSettings.h"

namespace KestrowMediation {

class AnalyticsManager;
class LoadingScript;

class ServicesContext {
 public:
  ServicesContext(platform::World& world, ServicesSettings settings);
  ~ServicesContext();
  ServicesContext(const ServicesContext&) = delete;
  ServicesContext& operator=(const ServicesContext&) = delete;

  static ServicesContext& Install(platform::World& world, ServicesSettings settings);

  platform::World& world() const { return world_; }
  const ServicesSettings& settings() const { return settings_; }
  SDKFlags& flags() { return flags_; }
  const SDKFlags& flags() const { return flags_; }
  const Print& print() const { return print_; }
  MainThreadQueue& mainThreadQueue() { return *queue_; }
  // For a service's thread that may outlive this context: posting through it is a no-op once
  // the context is gone.
  std::weak_ptr<MainThreadQueue> mainThreadQueueHandle() const { return queue_; }
  AnalyticsManager& analytics() { return *analytics_; }

  AdsSide* ads() const { return ads_; }
  void SetAdsSide(AdsSide* ads) { ads_ = ads; }
  ConsentSide* consent() const { return consent_; }
  void SetConsentSide(ConsentSide* consent) { consent_ = consent; }

  // The hidden "Thread Dispatcher" object exists (cleared when it is disabled).
  bool dispatcherInitialized = false;
  // The first loading bar created; start-up waits on real time for it when it is in use.
  platform::Ref<LoadingScript> loadingInstance;

 private:
  platform::World& world_;
  const ServicesSettings settings_;
  SDKFlags flags_;
  std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
  Print print_;
  std::unique_ptr<AnalyticsManager> analytics_;
  AdsSide* ads_ = nullptr;
  ConsentSide* consent_ = nullptr;
};

}  // namespace KestrowMediation
