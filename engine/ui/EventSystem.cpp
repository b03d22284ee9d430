/*
 * Turns the touches of a frame into UI events. OnInput passes each touch to ProcessTouch, which
 * finds the graphic under the finger and then runs the enter/exit, press, drag and release steps
 * on that finger's PointerEventData. The slots in pointers_ carry this state between frames, so
 * the press step has to fill pointerPress and pointerDrag before the drag and release steps can
 * use them. Handlers are found by climbing from the object that was hit, so a parent can answer
 * for its children.
 */
#include "platform/ui/EventSystem.h"

#include "engine/ui/ExecuteEvents.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"

namespace platform {

using engine::Execute;
using engine::ExecuteHierarchy;
using engine::GetEventHandler;

EventSystem::EventSystem(Input& input, CanvasSystem& canvases) : input_(input), canvases_(canvases) {}

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
  const Pointer* p = FindPointer(fingerId);
  return p && p->data.pointerCurrentRaycast;
}

const PointerEventData* EventSystem::pointer(int fingerId) const {
  const Pointer* p = FindPointer(fingerId);
  return p ? &p->data : nullptr;
}

const EventSystem::Pointer* EventSystem::FindPointer(int fingerId) const {
  for (const Pointer& p : pointers_) {
    if (p.inUse && p.data.pointerId == fingerId) return &p;
  }
  return nullptr;
}

// Finds the finger's slot or claims a free one, reset first so no state of an earlier touch
// remains. Returns null when all slots are taken, and ProcessTouch then ignores the touch.
EventSystem::Pointer* EventSystem::PointerFor(int fingerId) {
  if (const Pointer* found = FindPointer(fingerId)) return const_cast<Pointer*>(found);
  for (Pointer& p : pointers_) {
    if (p.inUse) continue;
    p = Pointer{};
    p.inUse = true;
    p.data.pointerId = fingerId;
    return &p;
  }
  return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (selected_.get() == object) return;
  GameObject* old = selected_.get();
  // Stored before the events go out, so a handler that selects the same object again returns at
  // the check above.
  selected_ = object;
  Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::OnInput() {
  // Slots are freed here, not at release, so a lifted finger can still be queried until the next
  // input pass.
  for (Pointer& p : pointers_) {
    if (p.released) p = Pointer{};
  }
  for (int i = 0; i < input_.touchCount(); ++i) ProcessTouch(input_.GetTouch(i));
}

void EventSystem::ProcessTouch(const Touch& touch) {
  Pointer* pointer = PointerFor(touch.fingerId);
  if (!pointer) return;
  PointerEventData& e = pointer->data;
  e.position = touch.position;
  e.delta = touch.deltaPosition;
  const Graphic* graphic = canvases_.Raycast(touch.position);
  GameObject* hit = graphic ? &graphic->gameObject() : nullptr;
  e.pointerCurrentRaycast = hit;

  if (touch.phase == TouchPhase::Began) {
    ProcessEnterExit(e, hit);
    ProcessPress(e, hit);
    return;
  }
  ProcessEnterExit(e, hit);
  ProcessDrag(e);
  if (IsFinished(touch.phase)) {
    ProcessRelease(e, hit, touch.phase == TouchPhase::Canceled);
    pointer->released = true;
  }
}

void EventSystem::ProcessPress(PointerEventData& e, GameObject* hit) {
  e.eligibleForClick = true;
  e.dragging = false;
  // A new touch has not moved yet, whatever delta the input reported.
  e.delta = {0, 0};
  e.pressPosition = e.position;
  // Pressing anything but the selected control takes the selection (and an input field's focus).
  if (GetEventHandler<ISelectHandler>(hit) != selected_.get()) SetSelectedGameObject(nullptr);

  GameObject* press = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  // An object that handles only clicks still becomes the press target and can be clicked on
  // release.
  if (!press) press = GetEventHandler<IPointerClickHandler>(hit);
  e.pointerPress = press;
  e.clickCount = 1;

  GameObject* drag = GetEventHandler<IDragHandler>(hit);
  e.pointerDrag = drag;
  Execute<IInitializePotentialDragHandler>(drag,
                                           [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::ProcessDrag(PointerEventData& e) {
  GameObject* drag = e.pointerDrag.get();
  if (!drag) return;
  if (!e.dragging) {
    // Squared lengths are compared, which saves a root. With a threshold of 10, a move of (6, 8)
    // gives 100 against 100 and starts the drag.
    const float threshold = pixelDragThreshold * pixelDragThreshold;
    if (glm::length2(e.position - e.pressPosition) < threshold) return;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    e.dragging = true;
  }
  // A drag that belongs to another object (a scroll view around a button) takes the press away.
  if (GameObject* press = e.pointerPress.get(); press && press != drag) {
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    e.eligibleForClick = false;
    e.pointerPress.reset();
  }
  if (e.delta != Vec2(0, 0)) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::ProcessRelease(PointerEventData& e, GameObject* hit, bool canceled) {
  GameObject* press = e.pointerPress.get();
  Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  // Handler objects are compared, not the graphics hit, so sliding from a button's label to its
  // background still clicks. A canceled touch gets its pointer-up but no click.
  GameObject* clickTarget = GetEventHandler<IPointerClickHandler>(hit);
  if (!canceled && press && press == clickTarget && e.eligibleForClick) {
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  }
  if (e.dragging) Execute<IEndDragHandler>(e.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  e.pointerPress.reset();
  e.pointerDrag.reset();
  e.dragging = false;
  e.eligibleForClick = false;
  ProcessEnterExit(e, nullptr);
}

// Moving from child A to child B of one panel sends exit to A and enter to B, and nothing to the
// panel. A null hit has no common ancestor, so the whole old chain is left.
void EventSystem::ProcessEnterExit(PointerEventData& e, GameObject* hit) {
  GameObject* old = e.pointerEnter.get();
  if (old == hit) return;
  // Objects above both keep the finger; the rest of the old chain is left, the new one entered.
  GameObject* common = nullptr;
  for (GameObject* a = old; a && !common; a = a->parent()) {
    for (GameObject* b = hit; b; b = b->parent()) {
      if (a == b) {
        common = a;
        break;
      }
    }
  }
  e.pointerEnter = hit;
  for (GameObject* o = old; o && o != common; o = o->parent()) {
    Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  }
  for (GameObject* o = hit; o && o != common; o = o->parent()) {
    Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
  }
}

}  // namespace platform
