#include "platform/object/ComponentKinds.h"

#include <algorithm>
#include <atomic>

namespace platform {
namespace {

std::atomic<ComponentKind> nextKind{0};

}  // namespace

namespace detail {
ComponentKind NewComponentKind() { return nextKind.fetch_add(1, std::memory_order_relaxed); }
}  // namespace detail

void ComponentKinds::Remember(ComponentKind kind, ComponentKind asked, bool is) {
  // Rows are made as wide as the kinds known so far: the pairs asked about first turn up all
  // through play, and each would otherwise widen its row once more.
  const std::size_t known = nextKind.load(std::memory_order_relaxed);
  if (kind >= rows_.size()) rows_.resize(std::max<std::size_t>(kind + 1, known));
  std::vector<Kinship>& row = rows_[kind];
  if (asked >= row.size()) row.resize(std::max<std::size_t>(asked + 1, known), Kinship::Unknown);
  row[asked] = is ? Kinship::Is : Kinship::IsNot;
}

}  // namespace platform
