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
  MarkLayoutDirty();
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
  if (rectKnown_) return rect_;
  if (const RectTransform* parent = parentRect()) {
    rect_ = RectIn(parent->rect());
  } else {
    rect_ = {-pivot_.x * sizeDelta_.x, -pivot_.y * sizeDelta_.y, sizeDelta_.x, sizeDelta_.y};
  }
  rectKnown_ = true;
  return rect_;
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
  rectKnown_ = false;
  SyncTransform();
  MarkLayoutDirty();
  for (const auto& child : gameObject().children()) {
    if (RectTransform* r = child->GetComponent<RectTransform>()) r->SyncHierarchy();
  }
}

void RectTransform::InvalidateHierarchy() {
  rectKnown_ = false;
  MarkLayoutDirty();
  for (const auto& child : gameObject().children()) {
    if (RectTransform* r = child->GetComponent<RectTransform>()) r->InvalidateHierarchy();
  }
}

void RectTransform::MarkLayoutDirty() {
  layoutDirty_ = true;
  if (RectTransform* parent = parentRect()) parent->layoutDirty_ = true;
  MarkAncestors();
}

void RectTransform::MarkAncestors() {
  // Stops at the first ancestor marked already: the pass clears an element's flags as it enters
  // it, so an ancestor still marked has its own ancestors marked too. (Marks inside an inactive
  // subtree outlive a pass that skips it; its groups and fitters mark themselves again when it
  // is activated, and its places were kept by the setters.)
  for (GameObject* object = gameObject().parent(); object; object = object->parent()) {
    RectTransform* above = object->GetComponent<RectTransform>();
    if (!above) continue;  // a plain object between two elements; the pass looks through it
    if (above->subtreeDirty_) return;
    above->subtreeDirty_ = true;
  }
}

RectTransform::LayoutFlags RectTransform::TakeLayoutFlags() {
  const LayoutFlags flags{layoutDirty_, subtreeDirty_};
  layoutDirty_ = false;
  subtreeDirty_ = false;
  return flags;
}

// A rectangle added to an object whose children are elements already gives them a parent area.
void RectTransform::Awake() { InvalidateHierarchy(); }

RectTransform& CreateUiObject(World& world, std::string name, RectTransform* parent) {
  GameObject& object = world.CreateGameObject(std::move(name), parent ? &parent->transform() : nullptr);
  RectTransform& rect = object.AddComponent<RectTransform>();
  rect.SyncTransform();
  return rect;
}

}  // namespace platform
