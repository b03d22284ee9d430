// The base of everything a canvas draws (images and texts): a colour, whether it catches
// pointers, and the tint a selectable's transition puts over the colour. The drawn colour is
// color x tint x the alpha of the canvas groups above.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace platform {

class RectTransform;

class Graphic : public Component {
 public:
  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  // Off: pointers pass through to whatever lies below.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  const Color& tint() const { return tint_; }
  void SetTint(const Color& tint) { tint_ = tint; }

  // The element's rectangle; one is added if the object has none.
  RectTransform& rectTransform();

 protected:
  Graphic() = default;
  void Awake() override;

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace platform
