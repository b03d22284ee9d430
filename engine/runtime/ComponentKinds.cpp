#include "platform/object/ComponentKinds.h"

#include <atomic>

namespace platform {

namespace detail {
ComponentKind NewComponentKind() {
  static std::atomic<ComponentKind> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

void ComponentKinds::Remember(ComponentKind kind, ComponentKind asked, bool is) {
  if (kind >= rows_.size()) rows_.resize(kind + 1);
  std::vector<Kinship>& row = rows_[kind];
  if (asked >= row.size()) row.resize(asked + 1, Kinship::Unknown);
  row[asked] = is ? Kinship::Is : Kinship::IsNot;
}

}  // namespace platform
