#include "platform/ui/CanvasSystem.h"

#include <algorithm>
#include <array>

#include "engine/ui/UiNode.h"
#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

using engine::UiNode;

// `parentArea` is the parent element's rectangle, laid out already; null when the parent object
// has no RectTransform. Handing it down keeps each element's placement free of a climb to the root.
// Only marked elements are laid out, and only subtrees holding one are entered; an object without
// a rectangle holds no marks, so its children are looked at.
void LayoutNode(const GameObject& object, const Rect* parentArea) {
  if (!object.activeInHierarchy() || object.IsDestroyed()) return;
  const UiNode node(object);
  bool below = true;
  if (node.rect) {
    const RectTransform::LayoutFlags flags = node.rect->TakeLayoutFlags();
    if (flags.self) {
      if (node.fitter) node.fitter->Fit();
      if (parentArea) node.rect->SyncTransform(*parentArea);
      if (node.layout) node.layout->SetLayout();
    }
    // What the fitter and the group changed below was marked just now.
    below = flags.below || node.rect->layoutPending();
  }
  if (!below) return;
  Rect area;
  if (node.rect) area = parentArea ? node.rect->RectIn(*parentArea) : node.rect->rect();
  for (std::size_t i = 0; i < object.children().size(); ++i) {
    const GameObject& child = *object.children()[i];
    const RectTransform* childRect = child.GetComponent<RectTransform>();
    if (childRect && !childRect->layoutPending()) continue;
    LayoutNode(child, node.rect ? &area : nullptr);
  }
}

void LayoutTree(const RectTransform& root) {
  if (!root.layoutPending()) return;
  const RectTransform* parent = root.parentRect();
  const Rect area = parent ? parent->rect() : Rect{};
  LayoutNode(root.gameObject(), parent ? &area : nullptr);
}

// Children are visited last to first and before their parent: the first hit is the topmost.
Graphic* RaycastNode(const GameObject& object, Vec2 point) {
  if (!object.activeInHierarchy() || object.IsDestroyed()) return nullptr;
  const UiNode node(object);
  if (node.group && !node.group->blocksRaycasts) return nullptr;
  if (node.mask && node.rect && !RectTransformUtility::RectangleContainsScreenPoint(*node.rect, point)) return nullptr;
  const auto& children = object.children();
  for (std::size_t i = children.size(); i-- > 0;) {
    if (Graphic* hit = RaycastNode(*children[i], point)) return hit;
  }
  if (!node.graphic || !node.graphic->raycastTarget() || !node.rect) return nullptr;
  return RectTransformUtility::RectangleContainsScreenPoint(*node.rect, point) ? node.graphic : nullptr;
}

Rect Intersect(const Rect& a, const Rect& b) {
  const Vec2 lo = glm::max(a.min(), b.min());
  const Vec2 hi = glm::max(lo, glm::min(a.max(), b.max()));
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The parent's pose comes down the tree with the rest, so an element's corners cost one matrix
// product instead of four climbs to the root.
struct DrawState {
  float alpha = 1;
  bool clipped = false;
  Rect clip;
  Mat4 toWorld{1};
  Vec3 lossyScale{1, 1, 1};
};

Mat4 LocalMatrix(const Transform& t) {
  Mat4 m = glm::mat4_cast(t.localRotation());
  m[0] *= t.localScale().x;
  m[1] *= t.localScale().y;
  m[2] *= t.localScale().z;
  m[3] = Vec4(t.localPosition(), 1);
  return m;
}

std::array<Vec2, 4> WorldCorners(const Rect& r, const Mat4& toWorld) {
  auto corner = [&](float x, float y) { return Vec2(toWorld * Vec4(x, y, 0, 1)); };
  return {corner(r.xMin(), r.yMin()), corner(r.xMin(), r.yMax()), corner(r.xMax(), r.yMax()),
          corner(r.xMax(), r.yMin())};
}

Rect Bounds(const std::array<Vec2, 4>& corners) {
  Vec2 lo = corners[0];
  Vec2 hi = corners[0];
  for (const Vec2& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void DrawNode(const GameObject& object, DrawState state, UiDrawList& out) {
  if (!object.activeInHierarchy() || object.IsDestroyed()) return;
  const Transform& t = object.transform();
  state.toWorld = state.toWorld * LocalMatrix(t);
  state.lossyScale = state.lossyScale * t.localScale();
  const UiNode node(object);
  if (node.group) state.alpha *= node.group->alpha;
  std::array<Vec2, 4> corners{};
  if (node.rect && (node.graphic || node.mask)) corners = WorldCorners(node.rect->rect(), state.toWorld);
  if (node.graphic && node.rect) {
    const Graphic& g = *node.graphic;
    UiDrawItem item;
    item.image = g.As<const Image>();
    item.text = item.image ? nullptr : g.As<const Text>();
    item.corners = corners;
    item.color = {g.color().r * g.tint().r, g.color().g * g.tint().g, g.color().b * g.tint().b,
                  g.color().a * g.tint().a * state.alpha};
    item.scale = state.lossyScale.x;
    item.clipped = state.clipped;
    item.clip = state.clip;
    if (item.image || item.text) out.push_back(item);
  }
  if (node.mask && node.rect) {
    const Rect area = Bounds(corners);
    state.clip = state.clipped ? Intersect(state.clip, area) : area;
    state.clipped = true;
  }
  for (std::size_t i = 0; i < object.children().size(); ++i) DrawNode(*object.children()[i], state, out);
}

}  // namespace

CanvasSystem::CanvasSystem(const Screen& screen) : screen_(screen) {
  canvases_.reserve(16);
  controllers_.reserve(64);
}

void CanvasSystem::Watch(LayoutController& controller) {
  if (std::find(controllers_.begin(), controllers_.end(), &controller) == controllers_.end()) {
    controllers_.push_back(&controller);
  }
}

void CanvasSystem::Unwatch(LayoutController& controller) { std::erase(controllers_, &controller); }

void CanvasSystem::Register(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) != canvases_.end()) return;
  canvases_.push_back(&canvas);
  canvas.FitToScreen(screen_);
  SortCanvases();
}

void CanvasSystem::Unregister(Canvas& canvas) { std::erase(canvases_, &canvas); }

void CanvasSystem::SortCanvases() {
  // Insertion sort: stable, allocation-free, and the list is short and nearly sorted.
  for (std::size_t i = 1; i < canvases_.size(); ++i) {
    Canvas* c = canvases_[i];
    std::size_t j = i;
    for (; j > 0 && canvases_[j - 1]->sortingOrder() > c->sortingOrder(); --j) canvases_[j] = canvases_[j - 1];
    canvases_[j] = c;
  }
}

void CanvasSystem::UpdateLayout() {
  for (LayoutController* controller : controllers_) {
    if (!controller->TakeSettingsChange()) continue;
    if (RectTransform* rect = controller->GetComponent<RectTransform>()) rect->MarkLayoutDirty();
  }
  SortCanvases();
  for (Canvas* canvas : canvases_) {
    canvas->FitToScreen(screen_);
    LayoutTree(canvas->rectTransform());
  }
}

Graphic* CanvasSystem::Raycast(Vec2 screenPoint) const {
  for (std::size_t i = canvases_.size(); i-- > 0;) {
    if (Graphic* hit = RaycastNode(canvases_[i]->gameObject(), screenPoint)) return hit;
  }
  return nullptr;
}

void CanvasSystem::BuildDrawList(UiDrawList& out) {
  UpdateLayout();
  out.clear();
  for (Canvas* canvas : canvases_) {
    DrawState root;
    if (const Transform* parent = canvas->transform().parent()) {  // a canvas should sit on a root object
      root.toWorld = parent->localToWorldMatrix();
      root.lossyScale = parent->lossyScale();
    }
    DrawNode(canvas->gameObject(), root, out);
  }
}

}  // namespace platform
