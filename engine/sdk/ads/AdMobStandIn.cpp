/*
 * Turns load requests into delayed answers: the outcome is drawn at once on the calling thread,
 * and a delivery job later calls the handler with either an ad or an error. Initialization is a
 * delayed callback in the same way. Banner views get a reference to this kit and make their own
 * requests through it.
 */
#include "engine/sdk/ads/AdMobStandIn.h"

#include "engine/sdk/ads/AdMobStandInAds.h"

namespace engine {

void AdMobStandIn::Initialize(std::function<void()> onComplete) {
  delivery().After(behaviour().initializeSeconds, std::move(onComplete));
}

namespace {

std::string ErrorMessage(int code) {
  switch (code) {
    case 0: return "Internal error.";
    case 1: return "Invalid request.";
    case 2: return "Network error.";
    case 3: return "No fill.";
  }
  return "Request failed.";
}

}  // namespace

void AdMobStandIn::LoadAd(platform::AdKitFormat format, const std::string& adUnitId, LoadHandler handler) {
  const LoadOutcome outcome = RequestLoad(format, adUnitId);
  std::shared_ptr<platform::AdMobFullScreenAd> ad;
  if (outcome.filled) ad = std::make_shared<StandInFullScreenAd>(*this, format);
  const platform::AdError error{outcome.errorCode, ErrorMessage(outcome.errorCode),
                                "{ \"ResponseId\": \"stand-in-" + std::to_string(loads().size()) + "\" }"};
  delivery().After(behaviour().latencySeconds, [ad = std::move(ad), error, handler = std::move(handler)] {
    if (ad) {
      handler(ad, std::nullopt);
    } else {
      handler(nullptr, error);
    }
  });
}

std::unique_ptr<platform::AdMobBannerView> AdMobStandIn::CreateBannerView(const std::string& adUnitId,
                                                                          platform::AdMobAdSize size,
                                                                          platform::AdMobAdPosition position) {
  return std::make_unique<StandInBannerView>(*this, adUnitId, size, position);
}

}  // namespace engine
