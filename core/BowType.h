// The classic bows; an equipped bow's stored item name parses to one of these once "Bow" is removed.
#pragma once

#include <cstdint>

#include "core/EnumNames.h"

// Numbers the bow kinds and pairs each with its text, so that a stored item name can be turned
// back into a kind.
enum class BowType : std::int32_t {
  ForestCabin = 0,
  PoisnousSpider = 1,
  TheBlueBird = 2,
  BlackWidow = 3,
  BloodPanzer = 4,
  TheBlade = 5,
  TaiChi = 6,
  Trinity = 7,
  ShadowFang = 8,
  CrimsonEagle = 9,
  StormReaper = 10,
  EmeraldViper = 11,
};

template <>
struct EnumNames<BowType> {
  // Rows are matched letter for letter, so respelling one stops names already stored from parsing.
  // "ForestCabinBow" loses "Bow" and matches the first row as "ForestCabin".
  static constexpr std::array<std::pair<BowType, std::string_view>, 12> table{{
      {BowType::ForestCabin, "ForestCabin"},
      {BowType::PoisnousSpider, "PoisnousSpider"},
      {BowType::TheBlueBird, "TheBlueBird"},
      {BowType::BlackWidow, "BlackWidow"},
      {BowType::BloodPanzer, "BloodPanzer"},
      {BowType::TheBlade, "TheBlade"},
      {BowType::TaiChi, "TaiChi"},
      {BowType::Trinity, "Trinity"},
      {BowType::ShadowFang, "ShadowFang"},
      {BowType::CrimsonEagle, "CrimsonEagle"},
      {BowType::StormReaper, "StormReaper"},
      {BowType::EmeraldViper, "EmeraldViper"},
  }};
};
