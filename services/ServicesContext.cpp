/*
 * Builds the context from the world and the settings and hands it to the world, which owns it from
 * then on.
 */
#include "services/ServicesContext.h"

#include "services/AnalyticsManager.h"

namespace KestrowMediation {

// Members initialise in declaration order, so queue_ already exists when print_ dereferences it.
ServicesContext::ServicesContext(platform::World& world, ServicesSettings settings)
    : world_(world),
      settings_(std::move(settings)),
      print_(world.log(), world.Get<platform::KeyValueStore>(), flags_, *queue_),
      analytics_(std::make_unique<AnalyticsManager>(*this)) {}

// Defined here because unique_ptr must see the complete AnalyticsManager to delete it, and the
// header only forward-declares it.
ServicesContext::~ServicesContext() = default;

ServicesContext& ServicesContext::Install(platform::World& world, ServicesSettings settings) {
  return world.Provide(std::make_unique<ServicesContext>(world, std::move(settings)));
}

}  // namespace KestrowMediation
