// The stand-in networks' full-screen ads, one after another: each network builds its canvas once
// and keeps it hidden between ads, and the canvas shows the card of the ad on screen, whichever
// creative it drew, with the close button taking that ad down once.
#include "tests/services_ads/AdsTestWorld.h"

#include <set>

#include "engine/sdk/ads/StandInAdLayout.h"
#include "engine/sdk/ads/StandInAdScreen.h"
#include "platform/ui/Text.h"

namespace adstest {
namespace {

using KestrowMediation::AdsManager;
using KestrowMediation::InterstitialType;

std::size_t AdCanvases(const platform::World& world) {
  return world.FindObjectsOfType<engine::StandInAdLayout>(true).size();
}

// The active texts under the canvas: the card's title and copy among them.
std::set<std::string> ShownTexts(const platform::GameObject& canvas) {
  std::set<std::string> texts;
  for (const platform::Text* text : canvas.GetComponentsInChildren<platform::Text>()) texts.insert(text->text());
  return texts;
}

TEST(StandInAdScreens, SuccessiveInterstitialsShareOneKeptCanvasShowingTheirOwnCard) {
  TempFolder save;
  AdsWorld launch(save.path(), {.settings = Reliable, .remoteConfig = nlohmann::json{{"AdTime", 0}}});
  launch.StartAndWait();
  launch.RunUntilStrategyDone();

  std::set<std::string> titles;
  platform::GameObject* canvas = nullptr;
  std::size_t canvases = 0;
  for (int show = 0; show < 8; ++show) {
    SCOPED_TRACE(show);
    ASSERT_TRUE(launch.RunUntil([&] { return !AdsManager::IsAdShowing() && launch.ads->CanShowAdNow; }, 60));
    ASSERT_TRUE(launch.RunUntil([&] { return launch.facade->IsInterstitialLoaded(); }, 60));
    launch.facade->ShowIntersitial("Again", InterstitialType::Mediation, false, true);
    const engine::StandInAdScreen* screen = launch.networks->max.screen();
    ASSERT_NE(screen, nullptr);
    if (!canvas) {
      canvas = &screen->gameObject();
      canvases = AdCanvases(launch.world);
    }
    EXPECT_EQ(&screen->gameObject(), canvas);
    EXPECT_TRUE(canvas->activeInHierarchy());
    const std::set<std::string> shown = ShownTexts(*canvas);
    EXPECT_TRUE(shown.contains(screen->creative().title));
    EXPECT_TRUE(shown.contains(screen->creative().tagline));
    titles.insert(screen->creative().title);
    for (unsigned i = 0; i < engine::CreativeCount(); ++i) {
      if (engine::CreativeAt(i).title != screen->creative().title) {
        EXPECT_FALSE(shown.contains(engine::CreativeAt(i).title)) << "another ad's card is up too";
      }
    }
    ASSERT_TRUE(launch.RunUntil([&] { return launch.networks->max.screen() == nullptr; }, 30));
    EXPECT_FALSE(canvas->activeInHierarchy());
  }
  EXPECT_GT(titles.size(), 1u) << "the kept canvas showed more than one creative";
  EXPECT_EQ(AdCanvases(launch.world), canvases) << "no canvas built after the first";
}

}  // namespace
}  // namespace adstest
