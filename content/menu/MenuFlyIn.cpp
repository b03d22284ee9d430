// The menu's currency fly-in: one pool of coin and gem icons over every screen, and a facade per
// offer (the home screen's side buttons, the shop's cards) whose start point is that offer's
// button. The icons land on the header's counter icons; the matchmaking screen's two facades
// start at the cards' coin slots and land in the pot.
#include <utility>

#include "content/CurrencyIconPool.h"
#include "content/UiKit.h"
#include "content/icons/IconNames.h"
#include "content/menu/MenuSceneParts.h"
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
  CurrencyIconBurstHandler& pool =
      BuildCurrencyIconPool(world, "CurrencyFlyIn", scene.safeArea,
                            {kIconSize, scene.sounds.bought, kBurstVolume, scene.sounds.coinTick, kTickVolume});
  platform::RectTransform& layer = *pool.IconParentBase;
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
