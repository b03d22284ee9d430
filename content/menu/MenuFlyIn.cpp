// The menu's currency fly-in: one pool of coin and gem icons over every screen, and a facade per
// offer (the home screen's side buttons, the shop's cards) whose start point is that offer's
// button. The icons land on the header's counter icons; the matchmaking screen's two facades
// start at the cards' coin slots and land in the pot.
#include <utility>

#include "content/CueSource.h"
#include "content/UiKit.h"
#include "content/icons/IconNames.h"
#include "content/menu/MenuSceneParts.h"
#include "core/ui/CurrencyIconBurst.h"
#include "core/ui/CurrencyIconBurstHandler.h"

namespace content::menuscene {

namespace {

constexpr int kIconsPerBurst = 10;
constexpr float kIconSize = 70;
constexpr float kBurstVolume = 0.15f;
constexpr float kTickVolume = 0.5f;

CurrencyAnimationManager& Facade(MenuScene& scene, platform::RectTransform& layer, CurrencyIconBurstHandler& pool,
                                 platform::RectTransform& start) {
  auto& facade = layer.gameObject().AddComponent<CurrencyAnimationManager>();
  facade.currencyIconBurstHandler = pool;
  facade.StartPos = start;
  facade.EndPosCoin = scene.coinCounter;
  facade.EndPosDiamond = scene.gemCounter;
  facade.IconCountToShow_OnAdd = kIconsPerBurst;
  facade.CoinIconToUse = ui::IconSprite(icons::kCoin);
  facade.DiamondIconToUse = ui::IconSprite(icons::kGem);
  return facade;
}

}  // namespace

void BuildCurrencyFlyIn(MenuScene& scene) {
  platform::World& world = scene.world;
  platform::RectTransform& layer = ui::Fill(world, "CurrencyFlyIn", scene.safeArea);
  auto& pool = layer.gameObject().AddComponent<CurrencyIconBurstHandler>();
  pool.IconParentBase = layer;
  const platform::AudioClipPtr burst = scene.sounds.bought;
  const platform::AudioClipPtr tick = scene.sounds.coinTick;
  pool.iconTemplate = [burst, tick](platform::World& w, platform::RectTransform& parent) -> CurrencyIconBurst& {
    platform::RectTransform& rect = ui::At(w, "Icon", parent, ui::kCentre, {0, 0}, {kIconSize, kIconSize});
    auto& icon = rect.gameObject().AddComponent<CurrencyIconBurst>();
    icon.IconImage = ui::Panel(rect, platform::Color::White());  // the burst gives it its coin or gem
    icon.IconImage->SetRaycastTarget(false);
    icon.IconBurstedSound = AddCueSource(rect.gameObject(), burst, kBurstVolume);
    icon.IconHideSound = AddCueSource(rect.gameObject(), tick, kTickVolume);
    return icon;
  };
  auto startOf = [](MMSideButtonsManager* offers) -> platform::RectTransform& {
    return *offers->freeCoinsButton->GetComponent<platform::RectTransform>();
  };
  scene.sideButtons->currAnimManager = Facade(scene, layer, pool, startOf(scene.sideButtons));
  scene.shopOffers->currAnimManager = Facade(scene, layer, pool, startOf(scene.shopOffers));
  if (MatchMakingHandler* matchMaking = scene.matchMaking) {
    for (auto [facade, start] : {std::pair{&matchMaking->currencyAnimManager, matchMaking->player1StartPos.get()},
                                 std::pair{&matchMaking->currencyAnimManager2, matchMaking->player2StartPos.get()}}) {
      CurrencyAnimationManager& toPot = Facade(scene, layer, pool, *start);
      toPot.EndPosCoinMatchMaking = scene.potCoin;
      *facade = toPot;
    }
  }
}

}  // namespace content::menuscene
