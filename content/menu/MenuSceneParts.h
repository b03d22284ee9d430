// What the parts of the main menu's builder share while they build: the world, the data assets
// and catalogue, the sounds, the canvas, and the menu's components, created empty on the
// managers' root and filled by the part that builds what they drive. Every root stays inactive
// until the whole scene is built, so no component wakes with its references unset.
#pragma once

#include <string>

#include "content/GameData.h"
#include "content/Palette.h"
#include "content/menu/InventoryCatalogue.h"
#include "menu/FrontMenuPanel.h"
#include "menu/LevelMenuHandler.h"
#include "menu/MMSideButtonsManager.h"
#include "menu/MatchMakingHandler.h"
#include "menu/MenuAnimHandler.h"
#include "menu/MenuManager.h"
#include "menu/PlayerProfileHandler.h"
#include "menu/PopupManager.h"
#include "menu/ShopManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/World.h"
#include "platform/ui/RectTransform.h"

namespace content::menuscene {

struct MenuSounds {
  platform::AudioSource* effects = nullptr;
  platform::AudioSource* music = nullptr;
  platform::AudioSource* shopMusic = nullptr;
  platform::AudioClipPtr click;
  platform::AudioClipPtr pop;
  platform::AudioClipPtr whoosh;
  platform::AudioClipPtr bought;
  platform::AudioClipPtr coinTick;
};

// Where the inventory's turntable stands, and the objects it shows.
struct Stage {
  platform::GameObject* root = nullptr;        // shown with the inventory screen
  platform::GameObject* turntable = nullptr;   // the disc the models stand on
  platform::GameObject* homeArcher = nullptr;  // hidden while the inventory is shown
};

struct MenuScene {
  platform::World& world;
  GameData& data;
  const InventoryCatalogue& catalogue;
  MenuSounds sounds;
  Stage stage;
  platform::GameObject& managers;
  platform::RectTransform& canvas;
  platform::RectTransform& safeArea;
  MenuAnimHandler& anim;
  MenuManager& menu;
  FrontMenuPanel& front;
  PopupManager& popups;
  PlayerProfileHandler& profile;
  platform::RectTransform* homeScreen = nullptr;
  platform::RectTransform* levelScreen = nullptr;
  LevelMenuHandler* levels = nullptr;
  platform::RectTransform* coinCounter = nullptr;  // where the fly-in icons land
  platform::RectTransform* gemCounter = nullptr;
  MMSideButtonsManager* sideButtons = nullptr;
  MMSideButtonsManager* shopOffers = nullptr;
  MatchMakingHandler* matchMaking = nullptr;
  platform::RectTransform* potCoin = nullptr;  // where the matchmaking bets fly to
};

MenuSounds BuildSounds(platform::World& world, platform::Transform& parent);
Stage BuildBackdrop(MenuScene& scene);
void BuildHeader(MenuScene& scene);
void BuildSideButtons(MenuScene& scene);
void BuildHomeScreen(MenuScene& scene, platform::RectTransform& screens);
platform::RectTransform& BuildShopScreen(MenuScene& scene, platform::RectTransform& screens);
platform::RectTransform& BuildInventoryScreen(MenuScene& scene, platform::RectTransform& screens);
void BuildLevelScreen(MenuScene& scene);
// A rounded pill (its ends half circles) at `position` from the top centre of `parent`, letting
// pointers through: the clash screens' name, number and caption plates.
platform::RectTransform& Pill(platform::World& world, std::string name, platform::RectTransform& parent,
                              platform::Vec2 position, platform::Vec2 size, platform::Color color);
// The level screen's clash part, its arena strip, on `screen`; the clash entry shows it.
void BuildClashContent(MenuScene& scene, platform::RectTransform& screen, LevelMenuHandler& handler);
// Over the level screen, hidden until a search starts; after BuildLevelScreen.
void BuildMatchMakingScreen(MenuScene& scene);
void BuildBottomBar(MenuScene& scene, platform::RectTransform& inventory, platform::RectTransform& shop);
void BuildPopups(MenuScene& scene);
// Over everything: the coin and gem icons that fly from the free-currency buttons to the counters.
void BuildCurrencyFlyIn(MenuScene& scene);

}  // namespace content::menuscene
