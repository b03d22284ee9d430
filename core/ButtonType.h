// The three inventory tabs; the tab's name is built into its "Equipped_" key.
#pragma once

#include <cstdint>

#include "core/EnumNames.h"

enum class ButtonType : std::int32_t {
  Bow = 0,
  Arrow = 1,
  Skins = 2,
};

template <>
struct EnumNames<ButtonType> {
  static constexpr std::array<std::pair<ButtonType, std::string_view>, 3> table{{
      {ButtonType::Bow, "Bow"},
      {ButtonType::Arrow, "Arrow"},
      {ButtonType::Skins, "Skins"},
  }};
};
