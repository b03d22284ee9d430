// Turns each frame's touches into UI events: for every finger it finds the topmost graphic under
// it (canvas sort order, then drawing order; only active raycast targets, inside their masks and
// in groups that block raycasts) and sends enter/exit, press, lift, click and drag events to the
// handlers above that graphic (see EventHandlers.h). It keeps the selected object (the focused
// input field) and answers whether a finger is over a UI control.
#pragma once

#include <array>

#include "platform/input/Input.h"
#include "platform/runtime/WorldSystem.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

class CanvasSystem;
class GameObject;

class EventSystem final : public WorldSystem {
 public:
  EventSystem(Input& input, CanvasSystem& canvases);

  // Pixels a finger must move from its press before a drag begins.
  float pixelDragThreshold = 10;

  // Whether the finger (down this frame, including its lift frame) is over a raycast target.
  bool IsPointerOverGameObject(int fingerId) const;
  // Finger 0, the mouse.
  bool IsPointerOverGameObject() const { return IsPointerOverGameObject(0); }
  // The finger's event data while it is down (and on its lift frame), else null.
  const PointerEventData* pointer(int fingerId) const;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Deselects the old object and selects the new one (null: nothing).
  void SetSelectedGameObject(GameObject* object);

  void OnInput() override;

 private:
  struct Pointer {
    bool inUse = false;
    bool released = false;  // lifted last frame: freed before this frame's touches
    PointerEventData data;
  };

  Pointer* PointerFor(int fingerId);
  const Pointer* FindPointer(int fingerId) const;
  void ProcessTouch(const Touch& touch);
  void ProcessPress(PointerEventData& e, GameObject* hit);
  void ProcessDrag(PointerEventData& e);
  void ProcessRelease(PointerEventData& e, GameObject* hit, bool canceled);
  void ProcessEnterExit(PointerEventData& e, GameObject* hit);

  Input& input_;
  CanvasSystem& canvases_;
  std::array<Pointer, Input::kMaxTouches> pointers_;
  Ref<GameObject> selected_;
};

}  // namespace platform
