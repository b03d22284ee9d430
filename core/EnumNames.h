// Text names of the enumerations whose names are stored or built into keys ("Equipped_Bow",
// "RoundModeDesert_Level", "Bought_ForestCabinBow"). The stored text is the enumerator's name as
// the game spells it, so the tables are written out by hand, one per enumeration, beside it.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;  // specialised with `static constexpr std::array<std::pair<E, std::string_view>, N> table`

template <typename E>
constexpr std::string_view NameOf(E value) {
  for (const auto& [enumerator, name] : EnumNames<E>::table) {
    if (enumerator == value) return name;
  }
  return {};
}

// Exact, case-sensitive match of an enumerator's name.
template <typename E>
constexpr std::optional<E> TryParseEnum(std::string_view name) {
  for (const auto& [enumerator, text] : EnumNames<E>::table) {
    if (text == name) return enumerator;
  }
  return std::nullopt;
}
