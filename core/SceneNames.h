// Every scene of the game by the number it is registered and loaded under; arena names are built into keys.
#pragma once

#include <cstdint>

#include "core/EnumNames.h"

// Numbers the scenes and pairs each number with its name. The three arena values must stay
// consecutive and in this order, because ModeData uses the distance from RoundModeDesert as an
// index into its keys: RoundModeSnow gives 8 - 7 = 1.
enum class SceneNames : std::int32_t {
  Splash = 0,
  MainMenu = 1,
  ClassicModeController = 2,
  RoundModeController = 3,
  ClassicModeDesert = 4,
  ClassicModeInterior = 5,
  ClassicModeDockyard = 6,
  RoundModeDesert = 7,
  RoundModeSnow = 8,
  RoundModeIsland = 9,
};

template <>
struct EnumNames<SceneNames> {
  // A new scene needs a row here and a larger array size. Arena names go into store keys, so a
  // changed string no longer finds values saved under the old one.
  static constexpr std::array<std::pair<SceneNames, std::string_view>, 10> table{{
      {SceneNames::Splash, "Splash"},
      {SceneNames::MainMenu, "MainMenu"},
      {SceneNames::ClassicModeController, "ClassicModeController"},
      {SceneNames::RoundModeController, "RoundModeController"},
      {SceneNames::ClassicModeDesert, "ClassicModeDesert"},
      {SceneNames::ClassicModeInterior, "ClassicModeInterior"},
      {SceneNames::ClassicModeDockyard, "ClassicModeDockyard"},
      {SceneNames::RoundModeDesert, "RoundModeDesert"},
      {SceneNames::RoundModeSnow, "RoundModeSnow"},
      {SceneNames::RoundModeIsland, "RoundModeIsland"},
  }};
};
