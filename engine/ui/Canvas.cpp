/*
 * Sizes a canvas to the screen and keeps it registered with the CanvasSystem while enabled.
 * Registering fits it at once, and each layout update fits it again, so a changed screen or scaler
 * takes effect there.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/device/Screen.h"
#include "platform/runtime/World.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform& Canvas::rectTransform() {
  if (RectTransform* rect = GetComponent<RectTransform>()) return *rect;
  return gameObject().AddComponent<RectTransform>();
}

void Canvas::Awake() { rectTransform(); }

void Canvas::OnEnable() {
  if (CanvasSystem* system = world().TryGet<CanvasSystem>()) system->Register(*this);
}

void Canvas::OnDisable() {
  if (CanvasSystem* system = world().TryGet<CanvasSystem>()) system->Unregister(*this);
}

void Canvas::FitToScreen(const Screen& screen) {
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  const float scale = scaler && scaler->enabled() ? scaler->ComputeScaleFactor(screen) : 1.0f;
  // The size below is divided by this factor, so zero, negative and non-finite results fall back
  // to 1.
  scaleFactor_ = scale > 0 && std::isfinite(scale) ? scale : 1.0f;
  const Vec2 pixels(static_cast<float>(screen.width()), static_cast<float>(screen.height()));
  Transform& t = transform();
  t.SetLocalPosition({pixels.x * 0.5f, pixels.y * 0.5f, 0});
  t.SetLocalRotation(math::Identity());
  t.SetLocalScale({scaleFactor_, scaleFactor_, 1});
  RectTransform& rect = rectTransform();
  rect.SetPivot({0.5f, 0.5f});
  // The size shrinks as the scale grows, so the canvas still covers the screen: 1920x1080 pixels
  // at scale 1.5 give 1280x720 units.
  rect.SetSizeDelta(pixels / scaleFactor_);
}

}  // namespace platform
