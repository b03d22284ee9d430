// The clash weapons' kinds; the kind's name is built into the ammunition keys ("Bow_0").
#pragma once

#include <cstdint>

#include "core/EnumNames.h"

enum class DaderedOdidaWeaponType : std::int32_t {
  Bow = 0,
  Spear = 1,
  Axe = 2,
  None = 3,
};

template <>
struct EnumNames<DaderedOdidaWeaponType> {
  static constexpr std::array<std::pair<DaderedOdidaWeaponType, std::string_view>, 4> table{{
      {DaderedOdidaWeaponType::Bow, "Bow"},
      {DaderedOdidaWeaponType::Spear, "Spear"},
      {DaderedOdidaWeaponType::Axe, "Axe"},
      {DaderedOdidaWeaponType::None, "None"},
  }};
};
