// The playable characters (skins), as stored in "Equipped_Skins".
#pragma once

#include <cstdint>

#include "core/EnumNames.h"

// Numbers the characters and pairs each with the text kept in the store, which carries no suffix
// to strip.
enum class CharacterType : std::int32_t {
  Defalut = 0,
  YoGirl = 1,
  Rabbit = 2,
  Deamon = 3,
  Premium = 4,
  Default_2 = 5,
  Default_3 = 6,
  Default_4 = 7,
  Defalut_5 = 8,
};

template <>
struct EnumNames<CharacterType> {
  // The first row's text must stay equal to the literal that SaveDefaultCharacter writes, or the
  // default would no longer parse.
  static constexpr std::array<std::pair<CharacterType, std::string_view>, 9> table{{
      {CharacterType::Defalut, "Defalut"},
      {CharacterType::YoGirl, "YoGirl"},
      {CharacterType::Rabbit, "Rabbit"},
      {CharacterType::Deamon, "Deamon"},
      {CharacterType::Premium, "Premium"},
      {CharacterType::Default_2, "Default_2"},
      {CharacterType::Default_3, "Default_3"},
      {CharacterType::Default_4, "Default_4"},
      {CharacterType::Defalut_5, "Defalut_5"},
  }};
};
