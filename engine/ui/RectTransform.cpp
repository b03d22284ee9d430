#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/runtime/World.h"

namespace platform {

void RectTransform::SetAnchorMin(Vec2 anchor) {
  if (anchorMin_ == anchor) return;
  anchorMin_ = anchor;
  SyncHierarchy();
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
  if (anchorMax_ == anchor) return;
  anchorMax_ = anchor;
  SyncHierarchy();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (anchorMin_ == min && anchorMax_ == max) return;
  anchorMin_ = min;
  anchorMax_ = max;
  SyncHierarchy();
}

void RectTransform::SetPivot(Vec2 pivot) {
  if (pivot_ == pivot) return;
  pivot_ = pivot;
  SyncHierarchy();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  if (anchoredPosition_ == position) return;
  anchoredPosition_ = position;
  SyncTransform();
}

void RectTransform::SetSizeDelta(Vec2 size) {
  if (sizeDelta_ == size) return;
  sizeDelta_ = size;
  SyncHierarchy();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  const int i = static_cast<int>(axis);
  const RectTransform* parent = parentRect();
  const float parentSize = parent ? parent->rect().size()[i] : 0.0f;
  const float sizeDelta = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  if (sizeDelta_[i] == sizeDelta) return;  // a fitter asks every frame; most frames change nothing
  sizeDelta_[i] = sizeDelta;
  SyncHierarchy();
}

void RectTransform::Stretch(Vec2 offsetMin, Vec2 offsetMax) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = offsetMax - offsetMin;
  anchoredPosition_ = offsetMin + sizeDelta_ * pivot_;
  SyncHierarchy();
}

Rect RectTransform::rect() const {
  if (const RectTransform* parent = parentRect()) return RectIn(parent->rect());
  return {-pivot_.x * sizeDelta_.x, -pivot_.y * sizeDelta_.y, sizeDelta_.x, sizeDelta_.y};
}

Rect RectTransform::RectIn(const Rect& parentArea) const {
  const Vec2 size = sizeDelta_ + parentArea.size() * (anchorMax_ - anchorMin_);
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

RectTransform* RectTransform::parentRect() const {
  const GameObject* parent = gameObject().parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  const Transform& t = transform();
  auto corner = [&](float x, float y) { return Vec2(t.TransformPoint(Vec3(x, y, 0))); };
  return {corner(r.xMin(), r.yMin()), corner(r.xMin(), r.yMax()), corner(r.xMax(), r.yMax()),
          corner(r.xMax(), r.yMin())};
}

Rect RectTransform::screenRect() const {
  const std::array<Vec2, 4> corners = GetWorldCorners();
  Vec2 lo = corners[0];
  Vec2 hi = corners[0];
  for (const Vec2& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::PivotInParent(const Rect& parent) const {
  const Vec2 anchorLow = parent.min() + anchorMin_ * parent.size();
  const Vec2 anchorHigh = parent.min() + anchorMax_ * parent.size();
  return anchorLow + (anchorHigh - anchorLow) * pivot_ + anchoredPosition_;
}

void RectTransform::SyncTransform() {
  if (const RectTransform* parent = parentRect()) SyncTransform(parent->rect());  // a root is placed by its canvas
}

void RectTransform::SyncTransform(const Rect& parentArea) {
  const Vec2 p = PivotInParent(parentArea);
  Transform& t = transform();
  t.SetLocalPosition({p.x, p.y, t.localPosition().z});
}

void RectTransform::SyncHierarchy() {
  SyncTransform();
  for (const auto& child : gameObject().children()) {
    if (RectTransform* r = child->GetComponent<RectTransform>()) r->SyncHierarchy();
  }
}

RectTransform& CreateUiObject(World& world, std::string name, RectTransform* parent) {
  GameObject& object = world.CreateGameObject(std::move(name), parent ? &parent->transform() : nullptr);
  RectTransform& rect = object.AddComponent<RectTransform>();
  rect.SyncTransform();
  return rect;
}

}  // namespace platform
