// The shared data assets of one run, loaded from the JSON files under content/data and living as
// long as the world they are provided to (world.Get<content::GameData>()). The assets that
// cache the key-value store are built over the world's store; scene builders hand the assets
// to the components that use them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "classic/ClassicTuning.h"
#include "content/SpriteCatalogue.h"
#include "content/clash/weapons/ClashWeaponData.h"
#include "content/classic/ArrowModels.h"
#include "content/classic/BowModels.h"
#include "content/menu/InventoryCatalogue.h"
#include "core/InventoryDataScriptable.h"
#include "core/LevelDataScriptable.h"
#include "core/LevelStarsDataScriptable.h"
#include "core/PlayerDataScriptable.h"
#include "core/PlayerProfileDataScriptable.h"
#include "core/RoundModeDataScriptable.h"
#include "core/ShuffleDataScriptable.h"
#include "core/SoundSystemScriptable.h"
#include "core/ToastScriptable.h"

namespace platform {
class AudioClipLibrary;
class KeyValueStore;
class World;
}  // namespace platform

namespace content {

// Which clips the splash screen plays.
struct SplashSounds {
  platform::AudioClipPtr music;
  platform::AudioClipPtr effect;
};

class GameData {
 public:
  GameData(platform::KeyValueStore& store, SpriteCatalogue sprites);

  SpriteCatalogue sprites;
  ShuffleDataScriptable shuffleDataScriptable;
  PlayerProfileDataScriptable playerProfileDataScriptable;
  PlayerDataScriptable playerDataScriptable;
  InventoryDataScriptable inventoryDataScriptable;
  LevelStarsDataScriptable levelStarsDataScriptable;
  LevelDataScriptable levelDataScriptable;
  RoundModeDataScriptable roundModeDataScriptable;
  SoundSystemScriptable soundSystemScriptable;
  ToastScriptable toastScriptable;
  SplashSounds splashSounds;
  // The looks of classic mode's bows and arrows, built into the level rig and the armory.
  BowData bows;
  ArrowData arrows;
  InventoryCatalogue inventoryCatalogue;  // the armory's cards, read with the rest so a bad one stops the start
  ClassicTuning classicTuning;
  ClashWeaponData clashWeapons;  // the clash weapons' data assets and looks
  int arenasUnlockingLevel = 0;  // the level from which the menu opens the 1-vs-1 arenas
};

// The folder of the shipped data files.
std::filesystem::path DataFolder();

// Classic mode's tuning as read from `file` (classic.json); a malformed file throws ContentError.
ClassicTuning LoadClassicTuning(const std::filesystem::path& file);

// Synthesises the sounds into the world's clip library (when it has one), loads every data file
// of `folder` and provides the assets to the world. A malformed file throws ContentError.
GameData& ProvideGameData(platform::World& world, const std::filesystem::path& folder = DataFolder());

}  // namespace content
