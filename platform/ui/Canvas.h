// The root of a UI tree drawn over the screen (screen-space overlay). Canvases with a higher
// sortingOrder draw on top and catch pointers first; inside a canvas, later siblings draw over
// earlier ones and children over their parents. The canvas fits its rectangle to the screen:
// screen pixels divided by the scale factor, which a CanvasScaler on the same object computes.
// A canvas must sit on a root object.
#pragma once

#include "platform/object/Component.h"

namespace platform {

class RectTransform;
class Screen;

class Canvas final : public Component {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Pixels per canvas unit.
  float scaleFactor() const { return scaleFactor_; }

  RectTransform& rectTransform();
  // Sizes and places the root rectangle for this screen.
  void FitToScreen(const Screen& screen);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int sortingOrder_ = 0;
  float scaleFactor_ = 1;
};

}  // namespace platform
