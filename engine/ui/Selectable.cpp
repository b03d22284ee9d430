/*
 * Turns pointer events and an interactable flag into a normal, pressed or disabled state and tints
 * a graphic to match. The pointer handlers change only the down and inside flags, then call
 * RefreshState, which works the state out afresh each time. A change to a CanvasGroup further up
 * therefore shows once RefreshState runs again.
 */
#include "platform/ui/Selectable.h"

#include "platform/runtime/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

// Alpha is scaled along with the colour and nothing is clamped: a factor of 2 turns 0.5 into 1.
Color Scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }

}  // namespace

void Selectable::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  // Without this, a control disabled in mid-press would come back as Pressed when enabled again.
  if (!IsInteractable()) pointerDown_ = false;
  RefreshState();
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  // The walk starts at the object itself, and one enabled group that is not interactable is enough
  // to block everything below it.
  for (const GameObject* o = &gameObject(); o; o = o->parent()) {
    const CanvasGroup* group = o->GetComponent<CanvasGroup>();
    if (group && group->enabled() && !group->interactable()) return false;
  }
  return true;
}

Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  // Sliding off a held control shows Normal, and sliding back shows Pressed again, because leaving
  // clears only the inside flag.
  return pointerDown_ && pointerInside_ ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::Select() {
  if (EventSystem* events = world().TryGet<EventSystem>()) events->SetSelectedGameObject(&gameObject());
}

void Selectable::RefreshState() {
  Graphic* target = this->target();
  if (!target || transition != Transition::ColorTint) return;
  switch (currentSelectionState()) {
    case SelectionState::Normal: target->SetTint(Scaled(colors.normalColor, colors.colorMultiplier)); break;
    case SelectionState::Pressed: target->SetTint(Scaled(colors.pressedColor, colors.colorMultiplier)); break;
    case SelectionState::Disabled: target->SetTint(Scaled(colors.disabledColor, colors.colorMultiplier)); break;
  }
}

Graphic* Selectable::target() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  return targetGraphic.get();
}

void Selectable::OnEnable() { RefreshState(); }

void Selectable::OnDisable() {
  pointerDown_ = false;
  pointerInside_ = false;
  if (Graphic* graphic = target(); graphic && transition == Transition::ColorTint) graphic->SetTint(Color::White());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (!IsInteractable()) return;
  pointerDown_ = true;
  // Lets a press that had no enter event before it still show as Pressed.
  pointerInside_ = true;
  Select();
  RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  pointerDown_ = false;
  RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData& eventData) {
  pointerInside_ = true;
  RefreshState();
}

void Selectable::OnPointerExit(PointerEventData& eventData) {
  pointerInside_ = false;
  RefreshState();
}

}  // namespace platform
