// The game's stored keys, the animation clip names the menu plays, and the values that live for
// the whole run without being stored: the classic level's state, the clash arena and opponent
// chosen by matchmaking, and the two flags that tell the menu which screen to reopen. The run
// values belong to the current world, so every world starts from their defaults.
#pragma once

#include <string_view>

#include "core/ClassicModeState.h"
#include "core/SceneNames.h"
#include "core/ShuffleData.h"

struct StringsScript {
  // --- stored keys ------------------------------------------------------------------------
  static constexpr std::string_view Level = "Level";
  static constexpr std::string_view DummyLevel = "DummyLevel";
  static constexpr std::string_view RandomLevel = "RandomLevel";
  static constexpr std::string_view TutorialComplete = "TutorialComplete";
  static constexpr std::string_view ClashTutorialComplete = "ClashTutorialComplete";
  static constexpr std::string_view LevelStars = "LevelStars_";  // + level index
  static constexpr std::string_view GameGold = "GameGold_Pref";
  static constexpr std::string_view GameGems = "GameGems_Pref";
  static constexpr std::string_view PlayerName = "PlayerName";
  static constexpr std::string_view EnemyName = "EnemyName";
  static constexpr std::string_view PlayerProfileIndex = "PlayerProfileIndex_Pref";
  static constexpr std::string_view GameSound = "GameSound_Pref";
  static constexpr std::string_view GameMusic = "GameMusic_Pref";
  static constexpr std::string_view CanVibrate = "CanVibrate";
  static constexpr std::string_view Equipped = "Equipped_";  // + ButtonType name
  static constexpr std::string_view DefaultCharacter = "defaultCharacter";
  static constexpr std::string_view DefaultBow = "defaultBow";
  static constexpr std::string_view DefaultArrow = "defaultArrow";
  static constexpr std::string_view Bought = "Bought_";               // + SelectedInventoryItemType name
  static constexpr std::string_view Played = "_Played";               // GameMode name +
  static constexpr std::string_view ArenaLevel = "_Level";            // arena SceneNames name +
  static constexpr std::string_view ArenaSpawnPoint = "_SpawnPoint";  // arena SceneNames name +
  static constexpr std::string_view TotalPlayerWinsDesert = "totalPlayerWins_DesertPrefs";
  static constexpr std::string_view TotalPlayerWinsSnow = "totalPlayerWins_SnowPrefs";
  static constexpr std::string_view TotalPlayerWinsIsland = "totalPlayerWins_IslandPrefs";
  static constexpr std::string_view TotalPlayerLossesDesert = "totalPlayerLosses_DesertPrefs";
  static constexpr std::string_view TotalPlayerLossesSnow = "totalPlayerLosses_SnowPrefs";
  static constexpr std::string_view TotalPlayerLossesIsland = "totalPlayerLosses_IslandPrefs";
  static constexpr std::string_view WeaponEquipped = "weaponEquipped";
  static constexpr std::string_view AimAssistance = "AimAssistance";

  // --- animation clips the menu plays -----------------------------------------------------
  static constexpr std::string_view HeaderTopBarDown = "HeaderTopBarDown";
  static constexpr std::string_view HeaderTopBarUp = "HeaderTopBarUp";
  static constexpr std::string_view HeaderBottomBarDown = "HeaderBottomBarDown";
  static constexpr std::string_view HeaderBottomBarUp = "HeaderBottomBarUp";
  static constexpr std::string_view SideButtonsIn = "SideButtonsIn";
  static constexpr std::string_view SideButtonsOut = "SideButtonsOut";
  static constexpr std::string_view Target = "Target";
  static constexpr std::string_view Target2 = "Target2";
  static constexpr std::string_view BottomBarActive = "BottomBar(BTNICON_Active)";
  static constexpr std::string_view BottomBarInActive = "BottomBar(BTNICON_InActive)";

  // --- values of the run, never stored: the current world's (core/GameRunState.h) ------------
  static ClassicModeState& classicModeState();
  static SceneNames& activeEnvironment();
  static ShuffleData& selectedProfileData();
  static bool& onButtonClickNext();
  static bool& onButtonClickHomeRoundMode();
};
