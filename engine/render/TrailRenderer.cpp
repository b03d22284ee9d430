/*
 * Keeps a trail as a ring of ageing points, with first_ at the oldest and count_ telling how many
 * are live. Simulate ages the points, drops expired ones from the old end and then may push the
 * object's present position. Enabling empties the trail before enlisting it, so no points from an
 * earlier spell are drawn.
 */
#include "platform/render/TrailRenderer.h"

#include <stdexcept>

#include "engine/render/RenderRegistry.h"

namespace platform {

TrailRenderer::TrailRenderer() { ring_.resize(kDefaultCapacity); }

void TrailRenderer::Clear() {
  first_ = 0;
  count_ = 0;
}

const TrailPoint& TrailRenderer::GetPoint(int index) const {
  if (index < 0 || index >= count_) throw std::out_of_range("trail point index");
  return ring_[(first_ + index) % ring_.size()];
}

void TrailRenderer::SetCapacity(int points) {
  // Refilling the ring loses the old points, so the indices are reset with it.
  ring_.assign(static_cast<std::size_t>(std::max(2, points)), TrailPoint{});
  Clear();
}

float TrailRenderer::WidthAt(float t) const { return math::Lerp(startWidth, endWidth, t); }

Color TrailRenderer::ColorAt(float t) const { return Lerp(startColor, endColor, t); }

void TrailRenderer::Push(const Vec3& position) {
  const int capacity = static_cast<int>(ring_.size());
  if (count_ == capacity) {
    // A full ring gives up its oldest point: with capacity 4 and first_ at 3, first_ wraps to 0
    // and the new point lands in slot 3.
    first_ = (first_ + 1) % capacity;
    --count_;
  }
  ring_[(first_ + count_) % capacity] = TrailPoint{position, 0};
  ++count_;
}

void TrailRenderer::Simulate(float deltaTime) {
  for (int i = 0; i < count_; ++i) ring_[(first_ + i) % ring_.size()].age += deltaTime;
  // Points are stored oldest first, so the loop can stop at the first one still young enough.
  while (count_ > 0 && ring_[first_].age > time) {
    first_ = (first_ + 1) % static_cast<int>(ring_.size());
    --count_;
  }
  if (!emitting) return;
  const Vec3 head = transform().position();
  if (count_ > 0 && glm::distance(GetPoint(count_ - 1).position, head) < minVertexDistance) return;
  Push(head);
}

void TrailRenderer::OnEnable() {
  Clear();
  engine::Enlist(*this, &engine::RenderRegistry::trails);
}

void TrailRenderer::OnDisable() { engine::Leave(*this, &engine::RenderRegistry::trails); }

}  // namespace platform
