/*
 * Has the canvas system watch a layout component only while it is enabled, and marks its rectangle
 * dirty on both switches so that layout is worked out again.
 */
#include "platform/ui/LayoutController.h"

#include "platform/runtime/World.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void LayoutController::OnEnable() {
  if (CanvasSystem* system = world().TryGet<CanvasSystem>()) system->Watch(*this);
  if (RectTransform* rect = GetComponent<RectTransform>()) rect->MarkLayoutDirty();
}

void LayoutController::OnDisable() {
  if (CanvasSystem* system = world().TryGet<CanvasSystem>()) system->Unwatch(*this);
  if (RectTransform* rect = GetComponent<RectTransform>()) rect->MarkLayoutDirty();
}

}  // namespace platform
