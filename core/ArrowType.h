// The classic arrows; an equipped arrow's stored item name parses to one of these once "Arrow" is removed.
#pragma once

#include <cstdint>

#include "core/EnumNames.h"

// Numbers the arrow kinds and, through the table below, ties each to the text that NameOf and
// TryParseEnum translate to and from.
enum class ArrowType : std::int32_t {
  Training = 0,
  WindListener = 1,
  DevilHunter = 2,
  ArmorPiercing = 3,
  CorkScrew = 4,
  Poison = 5,
  Lightning = 6,
  Stealth = 7,
  BlazeTalon = 8,
  FrostPiercer = 9,
  ShadowStrike = 10,
};

template <>
struct EnumNames<ArrowType> {
  // The row count is part of the type, so a new kind needs a row and a larger count; without its
  // row NameOf answers an empty view and no text parses to it.
  static constexpr std::array<std::pair<ArrowType, std::string_view>, 11> table{{
      {ArrowType::Training, "Training"},
      {ArrowType::WindListener, "WindListener"},
      {ArrowType::DevilHunter, "DevilHunter"},
      {ArrowType::ArmorPiercing, "ArmorPiercing"},
      {ArrowType::CorkScrew, "CorkScrew"},
      {ArrowType::Poison, "Poison"},
      {ArrowType::Lightning, "Lightning"},
      {ArrowType::Stealth, "Stealth"},
      {ArrowType::BlazeTalon, "BlazeTalon"},
      {ArrowType::FrostPiercer, "FrostPiercer"},
      {ArrowType::ShadowStrike, "ShadowStrike"},
  }};
};
