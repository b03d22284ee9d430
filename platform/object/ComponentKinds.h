// Type look-ups of components without dynamic_cast on the hot paths. Every component class gets a
// number (its kind) when it is first added; whether a kind is a T (the class itself, a base or an
// interface it implements) is asked of dynamic_cast once per world and pair, then read from a
// table. No class declares anything: the kinds come from the template that adds the component.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

class Component;

using ComponentKind = std::uint32_t;

namespace detail {
ComponentKind NewComponentKind();
}  // namespace detail

template <typename T>
ComponentKind KindOf() {
  static const ComponentKind kind = detail::NewComponentKind();
  return kind;
}

// One per world, used on its thread only.
class ComponentKinds {
 public:
  // `component`, whose class has `kind`, as a T; null when it is none. Only for a component not
  // destroyed: one on its way out may already be no more than a part of its class.
  template <typename T>
  T* Cast(Component& component, ComponentKind kind) {
    using Plain = std::remove_cv_t<T>;
    constexpr bool kDowncast = requires(Component * c) { static_cast<Plain*>(c); };
    const ComponentKind asked = KindOf<Plain>();
    if constexpr (kDowncast) {
      if (kind == asked) return static_cast<Plain*>(&component);
    }
    switch (Lookup(kind, asked)) {
      case Kinship::IsNot: return nullptr;
      case Kinship::Is:
        if constexpr (kDowncast) return static_cast<Plain*>(&component);
        else return dynamic_cast<Plain*>(&component);  // a cross cast to an interface
      case Kinship::Unknown: break;
    }
    Plain* found = dynamic_cast<Plain*>(&component);
    Remember(kind, asked, found != nullptr);
    return found;
  }

 private:
  enum class Kinship : std::uint8_t { Unknown, Is, IsNot };

  Kinship Lookup(ComponentKind kind, ComponentKind asked) const {
    if (kind >= rows_.size() || asked >= rows_[kind].size()) return Kinship::Unknown;
    return rows_[kind][asked];
  }
  void Remember(ComponentKind kind, ComponentKind asked, bool is);

  std::vector<std::vector<Kinship>> rows_;  // [kind][asked]
};

}  // namespace platform
