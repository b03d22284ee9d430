// The base of controls a finger can press (buttons, input fields): whether the control is
// interactable (its own flag and every CanvasGroup above it), and its colour transition, which
// tints the target graphic for the normal, pressed and disabled states.
#pragma once

#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/ui/EventHandlers.h"

namespace platform {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Pressed, Disabled };
  struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1;
  };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable here and allowed by every canvas group above.
  bool IsInteractable() const;

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // Defaults to the Graphic on this object.
  Ref<Graphic> targetGraphic;

  SelectionState currentSelectionState() const;
  bool isSelected() const { return selected_; }
  // Makes this the event system's selected object.
  void Select();
  // Re-applies the state's tint (after a change that the control could not see).
  void RefreshState();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect() override { selected_ = true; }
  void OnDeselect() override { selected_ = false; }

 protected:
  Selectable() = default;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Graphic* target();

  bool interactable_ = true;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  bool selected_ = false;
};

}  // namespace platform
