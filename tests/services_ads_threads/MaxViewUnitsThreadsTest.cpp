// The MAX-like stand-in answers banner loads on its own thread while the main thread goes on
// creating views: the map of view units is shared by both sides, and TSan reports a change to it
// that the answering thread can see unguarded. Run under TSan.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/sdk/ads/MaxStandIn.h"
#include "tests/services_ads/AdsTestWorld.h"

namespace adstest {
namespace {

TEST(MaxViewUnitsThreads, ViewsCreatedWhileEarlierLoadsAnswer) {
  TempFolder save;
  AdsWorld launch(save.path(), {.settings =
                                    [](KestrowMediation::ServicesSettings& s) {
                                      Reliable(s);
                                      s.ads.maxStandIn.latencySeconds = 0;
                                    },
                                .waitForNetworks = false});
  ASSERT_TRUE(launch.StartAndWait());
  engine::MaxStandIn& max = launch.networks->max;
  constexpr std::string_view kPrefix = "test-banner-";
  constexpr int kViews = 64;
  // A view a frame: each frame's answers come on the network's thread while the next view is made.
  for (int view = 0; view < kViews; ++view) {
    max.CreateBanner(std::string(kPrefix) + std::to_string(view), platform::MaxBannerPosition::BottomCenter);
    launch.Frame();
  }
  for (int frame = 0; frame < 10; ++frame) {
    launch.networks->WaitUntilIdle();
    launch.Frame();
  }
  const auto ours = [&](const auto& load) { return load.adUnitId.starts_with(kPrefix); };
  EXPECT_EQ(std::count_if(max.loads().begin(), max.loads().end(), ours), kViews);
}

}  // namespace
}  // namespace adstest
